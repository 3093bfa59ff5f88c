#include "engine/storage/PersistedFiles.h"

namespace engine {

// The stores write their files with synchronous=FULL: they are on disk already.
void persistDataFiles() {}

} // namespace engine
