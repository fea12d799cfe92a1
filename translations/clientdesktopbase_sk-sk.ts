<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Opustiť reláciu</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Naozaj chcete opustiť túto reláciu?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opustiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Vyskytol sa problém!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>V signalizačnej službe sa vyskytla chyba, a preto sa nepodarilo nadviazať spojenie s prijímačom. Skúste to znova neskôr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Zadajte ID schôdze zobrazené na displeji v miestnosti a pripojte sa k relácii.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Pripojiť sa ako moderátor</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Zadajte ID schôdze zobrazené na displeji v miestnosti a moderujte reláciu.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Pripája sa ako:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID schôdze</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Zadajte ID schôdze</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Zadajte svoje meno</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Vaše meno uvidia ostatní účastníci.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Vaše meno uvidia účastníci relácie.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Pripája sa...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Ste učiteľ?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prihlásiť sa cez Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Prihlásiť sa ako učiteľ</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Zadajte platné ID schôdze</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Zadajte meno s dĺžkou 1 až 16 znakov</translation>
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
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Potrebujete pomoc?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Zásady ochrany osobných údajov</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Riešenie od spoločnosti &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relácia</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Zdieľané položky</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytiť</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Momentálne nikto neprezentuje</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Momentálne nikto neprezentuje. Môžete zdieľať svoju obrazovku alebo vzdialene ovládať displej v miestnosti.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Buďte prvý, kto bude zdieľať obrazovku</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Moderujete túto reláciu</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Displej v miestnosti môžete ovládať vzdialene</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Zdieľať moju obrazovku</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Pozvať účastníka</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Čaká sa na: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Čaká sa, kým účastník bude zdieľať obrazovku alebo prezentovať video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID schôdze: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Prezentuje sa video...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Toto video sa práve zobrazuje na displeji v miestnosti</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Prezentuje sa webový odkaz...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Tento webový odkaz sa práve zobrazuje na displeji v miestnosti</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Prezentuje sa obrazovka...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Obrazovka používateľa %1 sa práve zobrazuje na displeji v miestnosti</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Pripravené na prehratie</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Prehráva sa...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ukončiť prezentáciu</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Zobrazenie mriežky je aktívne</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Viacerí účastníci môžu na displeji v miestnosti zdieľať obrazovku súčasne.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Naozaj chcete vymazať všetky poznámky?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Túto akciu nemožno vrátiť späť, poznámky všetkých účastníkov sa odstránia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Zvuk a video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streamovanie</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Stlmiť počítač počas zdieľania</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Zvuk vášho počítača sa počas zdieľania prehráva iba na displeji v miestnosti.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Dotykové ovládanie</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Vysoká snímková frekvencia</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Zdieľajte obrazovku s vyššou snímkovou frekvenciou pre plynulejšie video.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Vyžaduje to väčšiu šírku pásma siete a vyšší výpočtový výkon.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Nastaviť proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Zvuk a video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofón</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Reproduktory</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Kvalita streamovania</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vyberte kvalitu streamovania:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Automaticky zistiť nastavenia proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Použiť skript automatickej konfigurácie</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Nastaviť proxy ručne</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Adresa skriptu</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Typ proxy</translation>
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
        <translation>Adresa hostiteľa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Ak proxy vyžaduje heslo:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Neúplné parametre proxy</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Zadajte adresu skriptu automatickej konfigurácie.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Pri ručnom nastavení proxy sú polia „Adresa hostiteľa“ a „Port“ povinné. Zadajte údaje proxy a skúste to znova.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Pri ručnom nastavení proxy nezabudnite zadať používateľské meno a heslo. Skontrolujte ich a skúste to znova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Typ chyby: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxy bola úspešne nastavená.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Nastavenia proxy sa nepodarilo použiť. Skontrolujte ich a skúste to znova.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>K dispozícii je nová verzia</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>K dispozícii je %1 %2 (%3 %4) – máte nainštalovanú verziu %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Chcete ju stiahnuť teraz?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Bude to trvať len minútu...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Stiahnuť aktualizáciu</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Pripomenúť neskôr</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Sťahuje sa aktualizácia...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualizácia k dispozícii</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Pre samostatného klienta %1 je k dispozícii aktualizácia. Najnovšiu verziu získate na adrese %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>PONUKA</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Opúšťa sa relácia...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Ukončiť %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Naozaj chcete opustiť túto reláciu a ukončiť %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Opustiť reláciu</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezentuje</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Práve prezentuje niekto iný. Ak chcete prevziať kontrolu a zdieľať svoju obrazovku na displeji v miestnosti, kliknite na „Stať sa prezentujúcim“.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Stať sa prezentujúcim</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Čo chcete prezentovať?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Prezentovať fotky</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Práve prezentuje niekto iný. Chcete prevziať prezentáciu na displeji v miestnosti?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Zobrazenie mriežky</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Ukončiť zobrazenie mriežky</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Pridané do mriežky</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Poznámka: Keď niekoho pozvete na zdieľanie, všetko, čo je aktívne na displeji v miestnosti, sa ukončí.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Pozvite účastníka, aby zdieľal obrazovku.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Zobrazte na displeji v miestnosti až %1 účastníkov naraz.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Potvrďte pripojenie</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Skôr než budete môcť túto reláciu ovládať, musíte potvrdiť pripojenie na displeji v miestnosti.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Nastavte sa ako moderátor</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Ak chcete túto reláciu ovládať, nastavte sa na displeji v miestnosti ako moderátor.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Vy)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Zdieľa</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Zdieľať</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Pozvať</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Odstrániť účastníka</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Naozaj chcete z relácie odstrániť používateľa %1?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Áno, odstrániť</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ukončením zobrazenia mriežky sa zastaví zdieľanie obrazoviek všetkých účastníkov. Naozaj ho chcete ukončiť a vrátiť sa na úvodnú obrazovku displeja v miestnosti?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Áno, ukončiť</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Zastaviť vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Zobrazenie mriežky nemožno použiť, keď je aktívne vzdialené ovládanie.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Ak chcete otvoriť zobrazenie mriežky, musíte prestať ovládať displej v miestnosti.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Prestať ovládať</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Zdieľajte súbory a webové odkazy s ostatnými účastníkmi</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videá</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odkazy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Pridať</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Pridáva sa...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Zatiaľ sa nič nezdieľalo</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Buďte prvý, kto nahrá súbor alebo zdieľa odkaz...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Zatiaľ sa nezdieľali žiadne videá</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Nahrajte videosúbor z počítača...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Zatiaľ sa nezdieľali žiadne odkazy</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Zdieľajte webový odkaz...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Zatiaľ sa nezdieľali žiadne ďalšie súbory</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Buďte prvý, kto zdieľa dokument, PDF, obrázok atď...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Upozornenie: po skončení relácie sa všetky zdieľané položky odstránia.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Zdieľať súbor</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Zdieľajte súbor z počítača</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Zdieľať odkaz</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Zdieľajte webový odkaz alebo webové video</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Zdieľať médiá</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Zdieľajte fotky a videá zo zariadenia</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentovať</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Nahráva sa video...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Pridáva sa webový odkaz...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Nahráva sa súbor...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Chyba nahrávania!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Nahrávanie zlyhalo. Skúste to znova</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Nahrávanie zrušené!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Nahrávanie bolo zrušené. Skúste to znova</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Nahráva sa súbor...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Naozaj chcete odstrániť toto video zo zdieľaných položiek?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Túto akciu nemožno vrátiť späť. Položka sa odstráni zo zdieľaných položiek všetkých pripojených účastníkov.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Naozaj chcete odstrániť tento webový odkaz zo zdieľaných položiek?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Naozaj chcete odstrániť tento súbor zo zdieľaných položiek?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Súbor ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Zvukový súbor</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Textový súbor</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Súbor PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Sťahuje sa...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vybrať súbor</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Stiahnuté: %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Zdieľať webový odkaz</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Zadajte adresu webovej stránky alebo webového videa.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Pridá sa do zdieľaných položiek všetkých účastníkov.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Zadajte platnú webovú adresu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Boli ste pozvaní na prezentáciu</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Niekto vás pozval, aby ste zdieľali obrazovku na displeji v miestnosti.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Čo chcete urobiť?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Boli ste pozvaní na zdieľanie</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Niekto vás pozval, aby ste zdieľali obrazovku na displeji v miestnosti.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Zobrazenie mriežky bolo zapnuté</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Viacerí účastníci môžu zdieľať obrazovku súčasne.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Zdieľanie obrazovky…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Zdieľate obrazovku v zobrazení mriežky.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pozastaviť zdieľanie</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Obnoviť zdieľanie</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Zastaviť zdieľanie</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Zdieľanie obrazovky pozastavené…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Vaša obrazovka je v zobrazení mriežky skrytá a na displeji v miestnosti ju nevidno.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Súbor teraz nemožno pridať</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Do relácie sa práve nahráva iný súbor. Počkajte na dokončenie nahrávania a skúste to znova.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Vyberte kvalitu zdieľanej obrazovky.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rýchlejší a stabilnejší výkon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Kvalita streamovania je nastavená na 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vyššia kvalita, môže spomaliť výkon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Kvalita streamovania je nastavená na 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (odporúča sa)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Zapamätať voľbu a nastaviť ako predvolenú</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Nastavte predvolenú kvalitu streamovania:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Neskôr to môžete zmeniť v nastaveniach.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Zdieľa sa obrazovka...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Vaša obrazovka sa práve prezentuje na displeji v miestnosti</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Čaká sa na schválenie</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Po schválení sa vaša obrazovka zobrazí na displeji v miestnosti</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Zdieľanie obrazovky odmietnuté</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderátor odmietol zobraziť vašu obrazovku na displeji v miestnosti.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Zdieľajte obrazovku na displej v miestnosti.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nie, ďakujem</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Zdieľajte obrazovku do mriežky na displeji v miestnosti.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Ťuknutím na kruh začnete zdieľať obrazovku</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Ťuknutím na kruh ukončíte zdieľanie</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Pred pripojením k relácii ukončite zdieľanie obrazovky.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Opustili ste reláciu. Ukončite zdieľanie obrazovky.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Už neprezentujete. Ukončite zdieľanie obrazovky ťuknutím na kruh v aplikácii alebo na stavovom riadku telefónu.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Zmeniť jazyk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Jazyk aplikácie sa nastaví na %1. Zmenu potvrďte použitím.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Výber jazyka:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Relácia je plná</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Žiaľ, bol dosiahnutý maximálny počet účastníkov relácie. Počkajte, kým sa uvoľní miesto, a skúste to znova.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Prihlásenie moderátora nie je podporované</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Displej v miestnosti tejto relácie nepodporuje prihlásenie ako moderátor. Aktualizujte jeho softvér.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Je potrebný režim moderátora</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Ak chcete túto reláciu moderovať, zapnite na displeji v miestnosti režim moderátora.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Platnosť prihlásenia vypršala</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Platnosť vášho prihlásenia vypršala. Prihláste sa znova.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nedá sa prihlásiť</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Pri prihlasovaní do účtu sa vyskytol problém. Obráťte sa na správcu IT.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problém s pripojením</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Vyskytol sa neočakávaný problém. Skúste to znova a ak problém pretrváva, obráťte sa na správcu IT.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Vyskytol sa problém</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Pri vašej poslednej akcii sa vyskytol problém. Skúste to znova alebo sa obráťte na správcu systému.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Režim moderátora je zapnutý</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Poznámky vypnuté</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Režim moderátora je zapnutý. Poznámky môže pridávať iba aktuálny prezentujúci a displej v miestnosti.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, rozumiem</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Prezentovanie vypnuté</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Režim moderátora je zapnutý. Zdieľané položky možno prezentovať iba z displeja v miestnosti.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Zobrazenie mriežky je aktívne, preto je prezentovanie tejto položky vypnuté. Ak ju chcete prezentovať, najprv ukončite zobrazenie mriežky.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Potrebujeme váš súhlas</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Zdieľanie obrazovky pozastavené</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Vaša obrazovka nebude na displeji v miestnosti viditeľná, kým zdieľanie neobnovíte.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Prístup k miestnej sieti</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Povoľte prístup k miestnej sieti, aby bolo možné nájsť displeje v okolí.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Čaká sa, kým vás moderátor vpustí</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Režim čakárne je zapnutý</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videosúbor</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vyberte, čo zdieľať</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Okno (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Zdieľať zvuk</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Spúšťa sa vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ovládanie obrazovky</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Vzdialené ovládanie zastavené</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Vzdialené ovládanie bolo na displeji v miestnosti zastavené. Obrazovku už nemôžete ovládať vzdialene.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Vzdialené ovládanie ukončené</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Neočakávaný problém ukončil vzdialené ovládanie displeja v miestnosti.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problém so vzdialeným ovládaním</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Pri získavaní obrazu displeja v miestnosti na vzdialené ovládanie sa vyskytol problém. Skúste to znova.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Vysielanie displeja v miestnosti</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Displej v miestnosti sa vysiela naživo. Ak si to potrebujete pozrieť zblízka, sledujte vysielanie, alebo sa pripojte k relácii, ak chcete zdieľať obrazovku.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Sledovať vysielanie</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Dostupné displeje</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>V okolí sme našli &lt;b&gt;1&lt;/b&gt; displej</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Počet displejov nájdených v okolí: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Zobrazte na displeji v miestnosti až %1 účastníkov.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Zapnúť režim moderátora</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Nepodarilo sa pripojiť ako moderátor. Skúste to znova.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Ak chcete túto reláciu moderovať, zapnite na displeji v miestnosti režim moderátora.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Skôr než budete môcť túto reláciu moderovať, displej v miestnosti potrebuje aktualizáciu softvéru.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Displej v miestnosti potrebuje aktualizáciu softvéru, aby podporoval režim moderátora.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Príliš veľa účastníkov</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Moderovanie relácie s neobmedzeným počtom účastníkov zatiaľ nie je podporované.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vyberte oblasť</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vyberte svoju oblasť, aby ste sa pripojili k správnemu serveru.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Spojené štáty a zvyšok sveta</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Iba Európa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Zdieľajte obrazovku</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Pripojte sa k relácii a zdieľajte obrazovku.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Ovládajte reláciu</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Pozývajte účastníkov na zdieľanie a prevezmite kontrolu nad reláciou</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relácie</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Zadajte ID zobrazené na displeji v miestnosti</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>napr. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Zadajte meno, môže byť akékoľvek</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Vyskytol sa problém</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Pri pokuse o pripojenie sa vyskytol problém.&lt;br&gt;&lt;br&gt;Skontrolujte pripojenie k internetu a skúste to znova.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Vyžaduje sa aktualizácia</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Skôr než budete môcť ovládať reláciu, musíte displej v miestnosti aktualizovať na najnovšiu verziu.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Zapnúť režim moderátora</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Skôr než budete môcť reláciu ovládať, musíte najprv zapnúť režim moderátora.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Na displeji v miestnosti zapnite režim moderátora v časti Nastavenia &gt; Správa relácií a pripojte sa znova.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Pripojenie zlyhalo</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Pri pokuse o pripojenie sa vyskytol problém. Uistite sa, že táto aplikácia aj displej v miestnosti majú najnovšiu verziu.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Po aktualizácii sa uistite, že je v časti Nastavenia &gt; Správa relácií zapnutý režim moderátora, a pripojte sa znova.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Neobmedzené pripojenia zatiaľ nie sú podporované</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Keď sú zapnuté neobmedzené pripojenia, reláciu možno ovládať iba z displeja v miestnosti.&lt;br/&gt;&lt;br/&gt;Ak chcete pokračovať, prejdite k displeju v miestnosti a vypnite neobmedzené pripojenia v časti Nastavenia &gt; Správa relácií.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Vyžaduje sa prístup k miestnej sieti</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Ak sa chcete pripojiť, otvorte nastavenia a povoľte tejto aplikácii prístup k miestnej sieti.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otvoriť nastavenia</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Naozaj chcete túto reláciu teraz opustiť?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Kým relácia neskončí, môžete sa k nej znova pripojiť pomocou ID relácie. Pred odchodom si stiahnite zdieľané položky, ktoré potrebujete.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Zdieľanie obrazovky zamietnuté</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderátor neschválil zdieľanie vašej obrazovky</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vy)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Ukončiť zdieľanie</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Práve nikto neprezentuje</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Čaká sa na pozvanie…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Zdieľajte obrazovku alebo pozvite na zdieľanie niekoho iného…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Obrazovku môžete prezentovať, len keď vás pozve displej v miestnosti.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Režim moderátora je zapnutý. Obrazovku môžete prezentovať, len keď vás pozve displej v miestnosti.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Keď budete pripravení, môžete zdieľať obrazovku alebo ovládať displej v miestnosti.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vydržte, alebo prezentujte ako prvý...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Adresa webu</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Toto nevyzerá ako platný webový odkaz. Skúste to znova</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Pridať odkaz</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Zapnite dotykové ovládanie, aby ste mohli svoje zariadenie ovládať z displeja v miestnosti.&lt;br&gt;&lt;b&gt;Poznámka:&lt;/b&gt; Táto funkcia vyžaduje desktopovú reláciu v systéme X11 (Xorg); v systéme Wayland displej v miestnosti nemôže ovládať tento počítač.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>V tejto desktopovej relácii nemožno zachytiť vašu obrazovku. Ak ju chcete zdieľať, odhláste sa a na prihlasovacej obrazovke vyberte reláciu v systéme X11 (Xorg).</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Identita displeja v miestnosti sa zmenila</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Displej v miestnosti na adrese %1 predkladá iný certifikát ako predtým. Stáva sa to, keď bol displej obnovený alebo preinštalovaný alebo keď jeho adresu teraz má iný displej, môže to však znamenať aj to, že niekto pripojenie odpočúva. Pripojte sa, iba ak tomuto displeju dôverujete.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Predchádzajúci odtlačok (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nový odtlačok (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Dôverovať a pripojiť</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prihlásenie</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odstrániť: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Zobraziť v mriežke vo veľkom: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Zobraziť v mriežke v normálnej veľkosti: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Čierne pero</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Červené pero</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Modré pero</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Zelené pero</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Žlté pero</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Preskočiť dozadu</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Zastaviť video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Prehrať video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pozastaviť video</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Preskočiť dopredu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikácie</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Je potrebný reštart</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Posledný hovor sa nepodarilo ukončiť. Ak sa chcete pripojiť k schôdzi, reštartujte %1.</translation>
    </message>
</context>
</TS>
