#pragma once

namespace engine {

// Called after each durable write to the data directory (a store's committed write, the device
// id). Natively the file is already on disk and nothing more is done; in the web build the data
// directory lives in memory and is copied to the browser's IndexedDB here, without waiting:
// writes that come while a copy runs are taken by one more copy once it ends.
void persistDataFiles();

} // namespace engine
