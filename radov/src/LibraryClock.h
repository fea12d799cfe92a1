#pragma once

namespace radov {

// Has the WebRTC library count its time on from the wall-clock time of this call (at
// least a week) instead of from the machine's boot, once per process; a clock set
// before (a test's) is counted on from the same way. Call it before the library reads
// its clock for the first time (its threads and factory), and before any of its threads
// runs.
//
// Why: the library places each received video frame on its own clock by the sender's
// RTP timeline, and a timeline that steps back (a sender that restarts it, or one that
// went on across its 32-bit wrap while the link was down for more than ten seconds)
// makes it compute a time that far before the frame's arrival. With the library's
// debug checks on, a time before the clock's zero aborts the program, which a machine
// booted less than that long ago reached. A 32-bit timeline at 90 kHz steps 13.3 hours
// at most.
void installLibraryClock();

} // namespace radov
