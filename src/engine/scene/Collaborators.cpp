/*
 * Gathers the names of all absent collaborators before acting, so one failed start reports them
 * together; with none absent it returns without logging.
 */
#include "engine/scene/Collaborators.h"

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeName.h"

#include <cstdlib>
#include <string>

namespace engine {

void requireCollaborators(const Component& owner, std::initializer_list<Required> needed) {
    std::string missing;
    for (const Required& collaborator : needed) {
        if (!collaborator.present) {
            // With "Body" and "Camera" absent, the text grows to "Body, Camera".
            missing += (missing.empty() ? "" : ", ") + std::string(collaborator.name);
        }
    }
    if (missing.empty()) {
        return;
    }
    Diagnostics::error(typeName(typeid(owner)) + " on \"" + owner.name() + "\" cannot start without " + missing);
    std::abort();
}

} // namespace engine
