<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Kilépés a munkamenetből</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Biztosan ki szeretne lépni ebből a munkamenetből?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Hiba történt!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Hiba történt a jelzésszolgáltatásban, ezért nem sikerült kapcsolatot létesíteni a vevőegységgel. Próbálja újra később.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>A munkamenethez való csatlakozáshoz adja meg a termi kijelzőn látható értekezlet-azonosítót.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Csatlakozás moderátorként</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>A munkamenet moderálásához adja meg a termi kijelzőn látható értekezlet-azonosítót.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Csatlakozás a következő néven:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Értekezlet-azonosító</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Adja meg az értekezlet-azonosítót</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Adja meg a nevét</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>A nevét a többi résztvevő látja.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>A nevét a munkamenet résztvevői látják.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Ön tanár?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Bejelentkezés Google-fiókkal</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Bejelentkezés tanárként</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Adjon meg érvényes értekezlet-azonosítót</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Adjon meg egy 1–16 karakter hosszú nevet</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Segítségre van szüksége?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Adatvédelmi szabályzat</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Az &lt;b&gt;Orvanta&lt;/b&gt; megoldása</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Munkamenet</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Résztvevők</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Megosztott elemek</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Toll</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Jelenleg senki sem prezentál</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Jelenleg senki sem prezentál. Megoszthatja a képernyőjét, vagy távolról vezérelheti a termi kijelzőt.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Ossza meg elsőként a képernyőjét</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Ön moderálja ezt a munkamenetet</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Távolról vezérelheti a termi kijelzőt</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Képernyőm megosztása</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Résztvevő meghívása</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Távvezérlés</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Várakozás: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Várakozás arra, hogy a résztvevő megossza a képernyőjét vagy bemutasson egy videót.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Értekezlet-azonosító: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Videó bemutatása...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Ez a videó jelenleg a termi kijelzőn látható</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Webhivatkozás bemutatása...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ez a webhivatkozás jelenleg a termi kijelzőn látható</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Képernyő bemutatása...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1 képernyője jelenleg a termi kijelzőn látható</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Lejátszásra kész</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Lejátszás...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Bemutatás leállítása</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>A rácsnézet aktív</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Több résztvevő is megoszthatja egyszerre a képernyőjét a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Biztosan törli az összes jegyzetet?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Ez nem vonható vissza, az összes résztvevő jegyzetei törlődnek</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Hang és videó</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streamelés</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Számítógépem némítása megosztás közben</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Megosztás közben a számítógép hangja csak a termi kijelzőn szól.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback vezérlés</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Magas képkockasebesség</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Ossza meg képernyőjét nagyobb képkockasebességgel a folyamatosabb videóért.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Ez több hálózati sávszélességet és feldolgozási teljesítményt igényel.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy beállítása</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Hang és videó</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hangszórók</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Streamelési minőség</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Válassza ki a streamelési minőséget:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nincs proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Proxybeállítások automatikus észlelése</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Automatikus konfigurációs szkript használata</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Proxy kézi beállítása</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Szkript címe</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy típusa</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>SOCK5</source>
        <translation>SOCK5</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Gazdagép címe</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Ha a proxy jelszót kér:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Hiányos proxyadatok</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Adja meg az automatikus konfigurációs szkript címét.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>A proxy kézi beállításakor a „Gazdagép címe” és a „Port” mező kitöltése kötelező. Adja meg a proxy adatait, és próbálja újra.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>A proxy kézi beállításakor ügyeljen arra, hogy megadja a felhasználónevet és a jelszót. Ellenőrizze, és próbálja újra.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres művelet</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Hiba típusa: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>A proxy beállítása sikerült.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>A proxybeállításokat nem sikerült alkalmazni. Ellenőrizze őket, és próbálja újra.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Új verzió érhető el</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Elérhető a(z) %1 %2 (%3 %4) – Önnél a(z) %5 (%3 %4) verzió van telepítve.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Szeretné most letölteni?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Ez csak egy percig tart...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Frissítés letöltése</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Emlékeztessen később</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Frissítés letöltése...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Frissítés érhető el az önálló %1 klienshez. A legújabb verziót itt töltheti le: %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szüneteltetés</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Kilépés a munkamenetből...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Kilépés: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Biztosan kilép ebből a munkamenetből és bezárja a(z) %1 alkalmazást?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Kilépés a munkamenetből</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezentál</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Jelenleg valaki más prezentál. Kattintson az „Előadó leszek” gombra, ha át szeretné venni az irányítást, és meg szeretné osztani a képernyőjét a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Előadó leszek</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Mit szeretne bemutatni?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Fényképek bemutatása</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Jelenleg valaki más prezentál. Szeretné átvenni, és a termi kijelzőn prezentálni?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rácsnézet</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Kilépés a rácsnézetből</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Hozzáadva a rácshoz</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Megjegyzés: ha valakit megosztásra hív meg, minden, ami a termi kijelzőn aktív, leáll.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Hívjon meg egy résztvevőt, hogy ossza meg a képernyőjét.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Egyszerre legfeljebb %1 résztvevő látható a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Erősítse meg a kapcsolatot</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>A munkamenet vezérlése előtt meg kell erősítenie a kapcsolatot a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Állítsa be magát moderátorként</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>A munkamenet vezérléséhez állítsa be magát moderátorként a termi kijelzőn.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Ön)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Megoszt</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Meghívás</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Résztvevő eltávolítása</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Biztosan eltávolítja a munkamenetből a következő résztvevőt: %1?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Igen, eltávolítás</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>A rácsnézetből való kilépés leállítja az összes résztvevő képernyőmegosztását. Biztosan kilép, és visszatér a termi kijelző kezdőképernyőjére?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Igen, kilépés</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Távvezérlés leállítása</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>A rácsnézet nem használható, amíg a távvezérlés aktív.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>A rácsnézet megnyitásához be kell fejeznie a termi kijelző vezérlését.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Vezérlés befejezése</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Fájlok és webhivatkozások megosztása a többi résztvevővel</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Hivatkozások</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hozzáadás</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Hozzáadás...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Még semmit sem osztottak meg</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Töltsön fel elsőként egy fájlt, vagy osszon meg egy hivatkozást...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Még nem osztottak meg videót</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Töltsön fel egy videofájlt a számítógépéről...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Még nem osztottak meg hivatkozást</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Osszon meg egy webhivatkozást...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Még nem osztottak meg más fájlt</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Osszon meg elsőként egy dokumentumot, PDF-et, képet stb...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Felhívjuk figyelmét, hogy a munkamenet végén az összes megosztott elem törlődik.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Fájl megosztása</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Fájl megosztása a számítógépéről</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Hivatkozás megosztása</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Webhivatkozás vagy webes videó megosztása</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Média megosztása</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Fényképek és videók megosztása az eszközéről</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Bemutatás</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Videó feltöltése...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Webhivatkozás hozzáadása...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Fájl feltöltése...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Feltöltési hiba!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>A feltöltés sikertelen. Próbálja újra</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>A feltöltés megszakítva!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>A feltöltés megszakadt. Próbálja újra</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fájl feltöltése folyamatban...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Biztosan eltávolítja ezt a videót a megosztott elemek közül?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Ez nem vonható vissza, és az elem minden csatlakozott résztvevő megosztott elemei közül törlődik.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Biztosan eltávolítja ezt a webhivatkozást a megosztott elemek közül?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Biztosan eltávolítja ezt a fájlt a megosztott elemek közül?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumentum</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP-fájl</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Képfájl</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Hangfájl</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Szövegfájl</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-fájl</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Letöltés...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Fájl kiválasztása</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 letöltve</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Webhivatkozás megosztása</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Adja meg egy weboldal vagy webes videó címét.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Minden résztvevő megosztott elemei közé bekerül.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Adjon meg érvényes webcímet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Meghívták prezentálásra</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Valaki meghívta, hogy ossza meg a képernyőjét a termi kijelzőn.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Mit szeretne tenni?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Meghívták megosztásra</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Valaki meghívta, hogy ossza meg a képernyőjét a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>A rácsnézet bekapcsolva</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Több résztvevő is megoszthatja egyszerre a képernyőjét.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Képernyő megosztása…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Rácsnézetben osztja meg a képernyőjét.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Megosztás szüneteltetése</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Megosztás folytatása</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Megosztás leállítása</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Képernyőmegosztás szüneteltetve…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>A képernyője rejtve van a rácsnézetben, és nem látható a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>A fájl most nem adható hozzá</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Egy másik fájl feltöltése folyik a munkamenetbe. Várja meg, amíg a feltöltés befejeződik, és próbálja újra.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Válassza ki a megosztott képernyő minőségét.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gyorsabb, stabilabb működés&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>A streamelési minőség 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jobb minőség, lassíthatja a működést&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>A streamelési minőség 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (ajánlott)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Választásom megjegyzése és beállítása alapértelmezettként</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Teljesítmény</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Alapértelmezett streamelési minőség beállítása:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Ezt később módosíthatja a beállításokban.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Képernyő megosztása...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>A képernyője jelenleg a termi kijelzőn látható</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Jóváhagyásra vár</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Jóváhagyás után a képernyője megjelenik a termi kijelzőn</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Képernyőmegosztás elutasítva</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>A moderátor elutasította a képernyője megjelenítését a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Ossza meg a képernyőjét a termi kijelzőn.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nem, köszönöm</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Ossza meg a képernyőjét a termi kijelző rácsában.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>A képernyő megosztásához koppintson a körre</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>A megosztás leállításához koppintson a körre</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Munkamenethez való csatlakozás előtt állítsa le a képernyőmegosztást.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Kilépett a munkamenetből. Állítsa le a képernyőmegosztást.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Már nem prezentál. Állítsa le a képernyőmegosztást az alkalmazásban vagy a telefon állapotsorán lévő körre koppintva.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Nyelv módosítása (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Az alkalmazás nyelve a következő lesz: %1. A módosítás megerősítéséhez alkalmazza.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Nyelv kiválasztása:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>A munkamenet megtelt</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Sajnos elérte a munkamenet a résztvevők maximális számát. Várja meg, amíg felszabadul egy hely, és próbálja újra.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>A moderátorként való bejelentkezés nem támogatott</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>A munkamenet termi kijelzője nem támogatja a moderátorként való bejelentkezést. Frissítse a szoftverét.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderátor mód szükséges</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>A munkamenet moderálásához kapcsolja be a moderátor módot a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>A bejelentkezés lejárt</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>A bejelentkezése lejárt. Jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nem sikerült bejelentkezni</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Hiba történt a fiókjába való bejelentkezéskor. Forduljon az informatikai rendszergazdához.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Kapcsolódási probléma</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Váratlan hiba történt. Próbálja újra, és ha a probléma továbbra is fennáll, forduljon az informatikai rendszergazdához.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Hiba történt</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Hiba történt a legutóbbi művelet során. Próbálja újra, vagy forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>A moderátor mód be van kapcsolva</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Jegyzetek letiltva</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>A moderátor mód be van kapcsolva. Jegyzeteket csak az aktuális előadó és a termi kijelző adhat hozzá.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, értem</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Bemutatás letiltva</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>A moderátor mód be van kapcsolva. Megosztott elemeket csak a termi kijelzőről lehet bemutatni.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>A rácsnézet aktív, ezért ez az elem nem mutatható be. Ha be szeretné mutatni, először lépjen ki a rácsnézetből.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Szükségünk van az engedélyére</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Képernyőmegosztás szüneteltetve</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>A képernyője nem látható a termi kijelzőn, amíg nem folytatja a megosztást.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Helyi hálózati hozzáférés</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Engedélyezze a helyi hálózat elérését a közeli kijelzők megkereséséhez.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Engedélyezés</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Várakozás, hogy a moderátor beengedje</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>A váróterem mód be van kapcsolva</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videofájl</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Válassza ki, mit szeretne megosztani</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Képernyő</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Ablak (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Hang megosztása</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Távvezérlés indítása</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Képernyő vezérlése</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>A távvezérlés leállt</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>A távvezérlést leállították a termi kijelzőn. Már nem vezérelheti távolról a képernyőt.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>A távvezérlés véget ért</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Egy váratlan hiba miatt véget ért a termi kijelző távvezérlése.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Távvezérlési hiba</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Hiba történt a termi kijelző képének lekérésekor a távvezérléshez. Próbálja újra.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>A termi kijelző közvetítése</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>A termi kijelzőt élőben közvetítik. Nézze a közvetítést, ha közelebbről szeretné látni, vagy csatlakozzon a munkamenethez, ha a képernyőjét szeretné megosztani.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Közvetítés megtekintése</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Csatlakozás a munkamenethez</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Elérhető kijelzők</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>&lt;b&gt;1&lt;/b&gt; kijelzőt találtunk a közelben</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; kijelzőt találtunk a közelben</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Legfeljebb %1 résztvevő látható a termi kijelzőn.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Moderátor mód bekapcsolása</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Nem sikerült moderátorként csatlakozni. Próbálja újra.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>A munkamenet moderálásához kapcsolja be a moderátor módot a termi kijelzőn.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>A munkamenet moderálásához a termi kijelzőn szoftverfrissítés szükséges.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>A moderátor mód támogatásához a termi kijelzőn szoftverfrissítés szükséges.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Túl sok résztvevő</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>A korlátlan számú résztvevővel zajló munkamenet moderálása még nem támogatott.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Válasszon régiót</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Válassza ki a régióját, hogy a megfelelő kiszolgálóhoz csatlakozzon.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Egyesült Államok és a világ többi része</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Csak Európa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Ossza meg a képernyőjét</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Csatlakozzon a munkamenethez a képernyője megosztásához.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Vezérelje a munkamenetet</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Hívjon meg résztvevőket megosztásra, és vegye át a munkamenet irányítását</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Adja meg a termi kijelzőn látható azonosítót</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>pl. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Adjon meg egy nevet, bármi lehet</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Hiba történt</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Hiba történt a csatlakozási kísérlet során.&lt;br&gt;&lt;br&gt;Ellenőrizze az internetkapcsolatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Frissítés szükséges</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>A munkamenet vezérlése előtt frissítenie kell a termi kijelzőt a legújabb verzióra.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Moderátor mód bekapcsolása</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>A munkamenet vezérlése előtt be kell kapcsolnia a moderátor módot.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>A termi kijelzőn kapcsolja be a moderátor módot a Beállítások &gt; Munkamenet-kezelés menüben, majd csatlakozzon újra.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Sikertelen csatlakozás</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Hiba történt a csatlakozási kísérlet során. Győződjön meg arról, hogy ez az alkalmazás és a termi kijelző is a legújabb verziót használja.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>A frissítés után győződjön meg arról, hogy a moderátor mód be van kapcsolva a Beállítások &gt; Munkamenet-kezelés menüben, majd csatlakozzon újra.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>A korlátlan kapcsolatok még nem támogatottak</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Ha a korlátlan kapcsolatok be vannak kapcsolva, a munkamenet csak a termi kijelzőről vezérelhető.&lt;br/&gt;&lt;br/&gt;A folytatáshoz menjen a termi kijelzőhöz, és kapcsolja ki a korlátlan kapcsolatokat a Beállítások &gt; Munkamenet-kezelés menüben.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Helyi hálózati hozzáférés szükséges</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>A csatlakozáshoz nyissa meg a beállításokat, és engedélyezze az alkalmazásnak a helyi hálózat elérését.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Beállítások megnyitása</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Biztosan kilép most ebből a munkamenetből?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>A munkamenet végéig a munkamenet-azonosítóval újra csatlakozhat. Kilépés előtt töltse le a szükséges megosztott elemeket.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Képernyőmegosztás megtagadva</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>A moderátor nem hagyta jóvá a képernyőmegosztást</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(Ön)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Megosztás leállítása</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Most senki sem prezentál</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Várakozás meghívásra…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Ossza meg a képernyőjét, vagy hívjon meg valaki mást megosztásra…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Képernyőjét csak akkor mutathatja be, ha a termi kijelzőről meghívják.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>A moderátor mód be van kapcsolva. Képernyőjét csak akkor mutathatja be, ha a termi kijelzőről meghívják.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Ha készen áll, megoszthatja a képernyőjét, vagy vezérelheti a termi kijelzőt.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Türelem, vagy prezentáljon elsőként...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Webhely URL-címe</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Ez nem tűnik érvényes webhivatkozásnak. Próbálja újra</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Hivatkozás hozzáadása</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Kapcsolja be a touchback funkciót, hogy a termi kijelzőről vezérelhesse az eszközét.&lt;br&gt;&lt;b&gt;Megjegyzés:&lt;/b&gt; ehhez a funkcióhoz X11 (Xorg) alatti asztali munkamenet szükséges; Wayland alatt a termi kijelző nem tudja vezérelni ezt a számítógépet.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Ebben az asztali munkamenetben a képernyője nem rögzíthető. A megosztásához jelentkezzen ki, és a bejelentkezési képernyőn válasszon X11 (Xorg) alatti munkamenetet.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Megváltozott a terem kijelzőjének identitása</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>A(z) %1 címen lévő termi kijelző más tanúsítványt mutat be, mint korábban. Ez akkor fordul elő, ha a kijelzőt visszaállították vagy újratelepítették, vagy ha most egy másik kijelzőé a címe, de azt is jelentheti, hogy valaki lehallgatja a kapcsolatot. Csak akkor csatlakozzon, ha megbízik ebben a kijelzőben.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Korábbi ujjlenyomat (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Új ujjlenyomat (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Megbízom benne, csatlakozás</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 eltávolítása</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>%1 megjelenítése nagy méretben a rácsban</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>%1 megjelenítése normál méretben a rácsban</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Fekete toll</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Piros toll</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Kék toll</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Zöld toll</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Sárga toll</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Ugrás vissza</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Videó leállítása</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Videó lejátszása</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Videó szüneteltetése</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Ugrás előre</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kezdőképernyő</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Alkalmazások</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Újraindítás szükséges</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Az utolsó hívást nem sikerült lezárni. Értekezlethez való csatlakozáshoz indítsa újra a(z) %1 alkalmazást.</translation>
    </message>
</context>
</TS>
