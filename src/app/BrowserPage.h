#pragma once

namespace app {

// Tells the page that the run has ended with `exitCode` (window.brawlExitCode, which the browser
// test waits for), once the saves of the run are copied to the browser's storage.
void browserRunEnded(int exitCode);

} // namespace app
