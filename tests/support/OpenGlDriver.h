#pragma once

namespace testsupport {

// Keeps the OpenGL drivers that are loaded now (Mesa's "*_dri.so") loaded until the
// process ends. The X connection unloads them at exit, after which LeakSanitizer can
// no longer see that their global caches still hold their allocations and reports them
// as leaks of an unknown module. Call it from cleanupTestCase() of a suite that draws.
void keepOpenGlDriversLoaded();

} // namespace testsupport
