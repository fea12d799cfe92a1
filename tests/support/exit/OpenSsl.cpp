// Linked into every test executable as an object of its own (nothing refers to it).
// OpenSSL frees a thread's state (error queue, random generators) as the thread exits, but
// only until its own clean-up at exit has run. A Qt network thread that its manager has
// waited for can still be exiting then on a loaded machine: its state is lost, and the
// leak check that follows fails the suite. Without that clean-up, a thread frees its state
// whenever it ends, and what OpenSSL keeps for the process stays reachable.

#include <openssl/crypto.h>

namespace {

const int g_openSsl = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

} // namespace
