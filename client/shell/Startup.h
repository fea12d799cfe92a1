#pragma once

#include <QPair>
#include <QString>

namespace corvane::startup {

// Environment settings that replace the key material built into the resources.
inline constexpr char kLocalCertificateEnv[] = "VELMORA_LOCAL_TLS_CERT";
inline constexpr char kLocalKeyEnv[] = "VELMORA_LOCAL_TLS_KEY";
inline constexpr char kApiCertificateEnv[] = "VELMORA_API_CLIENT_CERT";
inline constexpr char kApiKeyEnv[] = "VELMORA_API_CLIENT_KEY";
inline constexpr char kApiPassPhraseEnv[] = "VELMORA_API_KEY_PASSPHRASE";
// "1" lets calls use the loopback interface (tests, a receiver on the same machine).
inline constexpr char kMediaLoopbackEnv[] = "VELMORA_MEDIA_LOOPBACK";
// Machine settings store key of the API key's pass phrase.
inline constexpr char kApiPassPhraseSetting[] = "api/passphrase";

// Local TLS certificate chain and unencrypted key: the environment's files, else the
// resources.
QPair<QString, QString> localTlsFiles();
// API client certificate and enciphered key: the environment's files, else the resources.
QPair<QString, QString> apiClientFiles();
// The API key's pass phrase: the environment's, else the machine store's, else the
// built-in one. Needs the store to be loaded.
QString apiPassPhrase();

// Whether the environment lets calls use the loopback interface.
bool mediaLoopback();

// Application and organisation names from the build configuration. Writes nothing to
// disk: the single-instance check follows it, before any file of the run is touched.
void setApplicationNames();

// Claims the run for this application name and user: false while another process of
// the same name and user holds it. The claim is a one-byte System V shared-memory
// block (mode 0600), held until the process ends; a block left behind by a process
// that died is cleared first, also one met through a new key file. Once per process.
bool claimSingleInstance(const QString &applicationName);

// The alert text of a second start.
QString alreadyRunningText(const QString &applicationName);

// The start-up steps after the single-instance check: the process globals and logging,
// the local TLS pair, the machine settings store, the API client certificate, the
// application version, the log header, the analytics manager as the translations'
// LanguageAnalytics, and the calls' use of the loopback interface.
void initialiseProcess();

// Hands the system manager the sessions layer's camera and audio objects, whose device
// lists and choices the settings show. Before the Client is made.
void useLocalMediaDevices();

// After the event loop and the window tree: objects left for deletion are deleted, and
// calls still closing are closed at once, while the media library's threads still run.
void releaseMedia();

} // namespace corvane::startup
