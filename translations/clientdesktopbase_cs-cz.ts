<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Opustit relaci</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Opravdu chcete opustit tuto relaci?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opustit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Došlo k problému!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Ve signalizační službě došlo k chybě, a proto se nepodařilo navázat spojení s přijímačem. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Připojit se k relaci</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Zadejte ID schůzky zobrazené na displeji v místnosti a připojte se k relaci.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Připojit se jako moderátor</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Zadejte ID schůzky zobrazené na displeji v místnosti a moderujte relaci.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Připojování jako:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID schůzky</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Zadejte ID schůzky</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Zadejte své jméno</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Vaše jméno uvidí ostatní účastníci.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Vaše jméno uvidí účastníci relace.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Jste učitel?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Přihlásit se přes Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Přihlásit se jako učitel</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Zadejte platné ID schůzky</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Zadejte jméno o délce 1 až 16 znaků</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Potřebujete pomoc?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Řešení od společnosti &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Sdílené položky</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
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
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytit</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Momentálně nikdo neprezentuje</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Momentálně nikdo neprezentuje. Můžete sdílet svou obrazovku nebo vzdáleně ovládat displej v místnosti.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Buďte první, kdo bude sdílet obrazovku</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Moderujete tuto relaci</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Displej v místnosti můžete ovládat vzdáleně</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Sdílet mou obrazovku</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Pozvat účastníka</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Vzdálené ovládání</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Čeká se na: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Čeká se, až účastník bude sdílet obrazovku nebo prezentovat video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID schůzky: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Prezentuje se video...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Toto video se právě zobrazuje na displeji v místnosti</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Prezentuje se webový odkaz...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Tento webový odkaz se právě zobrazuje na displeji v místnosti</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Prezentuje se obrazovka...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Obrazovka uživatele %1 se právě zobrazuje na displeji v místnosti</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Připraveno k přehrání</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Přehrává se...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ukončit prezentaci</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Zobrazení mřížky je aktivní</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Více účastníků může na displeji v místnosti sdílet obrazovku současně.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Opravdu chcete vymazat všechny poznámky?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Tuto akci nelze vrátit zpět, poznámky všech účastníků budou odstraněny</translation>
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
        <translation>Streamování</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Ztlumit počítač při sdílení</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Zvuk vašeho počítače se při sdílení přehrává pouze na displeji v místnosti.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Dotykové ovládání</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Vysoká snímková frekvence</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Sdílejte obrazovku s vyšší snímkovou frekvencí pro plynulejší video.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Vyžaduje to větší šířku pásma sítě a vyšší výpočetní výkon.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Nastavit proxy</translation>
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
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Reproduktory</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Kvalita streamování</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vyberte kvalitu streamování:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Automaticky zjistit nastavení proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Použít skript automatické konfigurace</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Nastavit proxy ručně</translation>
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
        <translation>Adresa hostitele</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Pokud proxy vyžaduje heslo:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Neúplné parametry proxy</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Zadejte adresu skriptu automatické konfigurace.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Při ručním nastavení proxy jsou pole „Adresa hostitele“ a „Port“ povinná. Zadejte údaje proxy a zkuste to znovu.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Při ručním nastavení proxy nezapomeňte zadat uživatelské jméno a heslo. Zkontrolujte je a zkuste to znovu.</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxy byla úspěšně nastavena.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Nastavení proxy se nepodařilo použít. Zkontrolujte je a zkuste to znovu.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Je k dispozici nová verze</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Je k dispozici %1 %2 (%3 %4) – máte nainstalovanou verzi %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Chcete ji stáhnout hned?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Potrvá to jen minutu...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Stáhnout aktualizaci</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Připomenout později</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Stahování aktualizace...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualizace k dispozici</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Pro samostatného klienta %1 je k dispozici aktualizace. Nejnovější verzi získáte na adrese %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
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
        <translation>NABÍDKA</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Opouštění relace...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Ukončit %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Opravdu chcete opustit tuto relaci a ukončit %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Opustit relaci</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezentuje</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Právě prezentuje někdo jiný. Pokud chcete převzít řízení a sdílet svou obrazovku na displeji v místnosti, klikněte na „Stát se prezentujícím“.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Stát se prezentujícím</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Co chcete prezentovat?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Prezentovat fotky</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Právě prezentuje někdo jiný. Chcete převzít prezentaci na displeji v místnosti?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Zobrazení mřížky</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Ukončit zobrazení mřížky</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Přidáno do mřížky</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Poznámka: Když někoho pozvete ke sdílení, vše, co je aktivní na displeji v místnosti, bude ukončeno.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Pozvěte účastníka ke sdílení obrazovky.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Zobrazte na displeji v místnosti až %1 účastníků najednou.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Potvrďte připojení</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Než budete moci tuto relaci ovládat, musíte potvrdit připojení na displeji v místnosti.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Nastavte se jako moderátor</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Chcete-li tuto relaci ovládat, nastavte se na displeji v místnosti jako moderátor.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Vy)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Sdílí</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Pozvat</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Odebrat účastníka</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Opravdu chcete z relace odebrat uživatele %1?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ano, odebrat</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ukončením zobrazení mřížky se zastaví sdílení obrazovek všech účastníků. Opravdu chcete zobrazení ukončit a vrátit se na úvodní obrazovku displeje v místnosti?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ano, ukončit</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Zastavit vzdálené ovládání</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Zobrazení mřížky nelze použít, když je aktivní vzdálené ovládání.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Chcete-li otevřít zobrazení mřížky, musíte přestat ovládat displej v místnosti.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Přestat ovládat</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Sdílejte soubory a webové odkazy s ostatními účastníky</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odkazy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Přidat</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Přidávání...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Zatím nebylo nic sdíleno</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Buďte první, kdo nahraje soubor nebo sdílí odkaz...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Zatím nebyla sdílena žádná videa</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Nahrajte videosoubor z počítače...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Zatím nebyly sdíleny žádné odkazy</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Sdílejte webový odkaz...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Zatím nebyly sdíleny žádné další soubory</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Buďte první, kdo sdílí dokument, PDF, obrázek atd...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Upozornění: po skončení relace budou všechny sdílené položky odstraněny.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Sdílet soubor</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Sdílejte soubor z počítače</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Sdílet odkaz</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Sdílejte webový odkaz nebo webové video</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Sdílet média</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Sdílejte fotky a videa ze zařízení</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentovat</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Nahrávání videa...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Přidávání webového odkazu...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Nahrávání souboru...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Chyba nahrávání!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Nahrávání se nezdařilo. Zkuste to znovu</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Nahrávání zrušeno!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Nahrávání bylo zrušeno. Zkuste to znovu</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Nahrává se soubor...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Opravdu chcete odebrat toto video ze sdílených položek?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Tuto akci nelze vrátit zpět. Položka bude odebrána ze sdílených položek všech připojených účastníků.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Opravdu chcete odebrat tento webový odkaz ze sdílených položek?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Opravdu chcete odebrat tento soubor ze sdílených položek?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Soubor ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Zvukový soubor</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Textový soubor</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Soubor PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Stahování...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Staženo: %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Sdílet webový odkaz</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Zadejte adresu webové stránky nebo webového videa.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Bude přidán do sdílených položek všech účastníků.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Zadejte platnou webovou adresu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Byli jste pozváni k prezentaci</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Někdo vás pozval ke sdílení obrazovky na displeji v místnosti.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Co chcete udělat?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Byli jste pozváni ke sdílení</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Někdo vás pozval ke sdílení obrazovky na displeji v místnosti.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Zobrazení mřížky bylo zapnuto</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Více účastníků může sdílet obrazovku současně.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Sdílení obrazovky…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Sdílíte obrazovku v zobrazení mřížky.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pozastavit sdílení</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Obnovit sdílení</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Zastavit sdílení</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Sdílení obrazovky pozastaveno…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Vaše obrazovka je v zobrazení mřížky skrytá a na displeji v místnosti ji nelze vidět.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Soubor teď nelze přidat</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Do relace se právě nahrává jiný soubor. Počkejte na dokončení nahrávání a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Vyberte kvalitu sdílené obrazovky.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rychlejší a stabilnější výkon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Kvalita streamování je nastavena na 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vyšší kvalita, může zpomalit výkon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Kvalita streamování je nastavena na 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (doporučeno)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Zapamatovat volbu a nastavit jako výchozí</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Nastavte výchozí kvalitu streamování:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Později to můžete změnit v nastavení.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Sdílení obrazovky...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Vaše obrazovka se právě prezentuje na displeji v místnosti</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Čeká se na schválení</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Po schválení se vaše obrazovka zobrazí na displeji v místnosti</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Sdílení obrazovky odmítnuto</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderátor odmítl zobrazit vaši obrazovku na displeji v místnosti.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Sdílejte obrazovku na displej v místnosti.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Ne, děkuji</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Sdílejte obrazovku do mřížky na displeji v místnosti.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Klepnutím na kruh začnete sdílet obrazovku</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Klepnutím na kruh ukončíte sdílení</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Před připojením k relaci ukončete sdílení obrazovky.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Opustili jste relaci. Ukončete sdílení obrazovky.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Již neprezentujete. Ukončete sdílení obrazovky klepnutím na kruh v aplikaci nebo na stavovém řádku telefonu.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Změnit jazyk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Jazyk aplikace bude nastaven na %1. Změnu potvrďte použitím.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Výběr jazyka:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Relace je plná</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Bohužel bylo dosaženo maximálního počtu účastníků relace. Počkejte, až se uvolní místo, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Přihlášení moderátora není podporováno</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Displej v místnosti této relace nepodporuje přihlášení jako moderátor. Aktualizujte jeho software.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Je potřeba režim moderátora</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Chcete-li tuto relaci moderovat, zapněte na displeji v místnosti režim moderátora.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Platnost přihlášení vypršela</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Platnost vašeho přihlášení vypršela. Přihlaste se znovu.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nelze se přihlásit</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Při přihlašování k účtu došlo k problému. Obraťte se na správce IT.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problém s připojením</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Došlo k neočekávanému problému. Zkuste to znovu a pokud problém přetrvává, obraťte se na správce IT.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Došlo k problému</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Při vaší poslední akci došlo k problému. Zkuste to znovu nebo se obraťte na správce systému.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Režim moderátora je zapnutý</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Poznámky vypnuty</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Režim moderátora je zapnutý. Poznámky může přidávat pouze aktuální prezentující a displej v místnosti.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, rozumím</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Prezentování vypnuto</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Režim moderátora je zapnutý. Sdílené položky lze prezentovat pouze z displeje v místnosti.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Zobrazení mřížky je aktivní, proto je prezentování této položky vypnuto. Chcete-li ji prezentovat, nejprve ukončete zobrazení mřížky.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Potřebujeme vaše svolení</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Sdílení obrazovky pozastaveno</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Vaše obrazovka nebude na displeji v místnosti vidět, dokud sdílení neobnovíte.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Přístup k místní síti</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Povolte přístup k místní síti, aby bylo možné najít displeje v okolí.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Čeká se, až vás moderátor vpustí</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Režim čekárny je zapnutý</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videosoubor</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vyberte, co sdílet</translation>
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
        <translation>Sdílet zvuk</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Spouštění vzdáleného ovládání</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ovládání obrazovky</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Vzdálené ovládání zastaveno</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Vzdálené ovládání bylo na displeji v místnosti zastaveno. Obrazovku již nemůžete ovládat vzdáleně.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Vzdálené ovládání ukončeno</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Neočekávaný problém ukončil vzdálené ovládání displeje v místnosti.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problém se vzdáleným ovládáním</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Při získávání obrazu displeje v místnosti pro vzdálené ovládání došlo k problému. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Vysílání displeje v místnosti</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Displej v místnosti je živě vysílán. Pokud se potřebujete podívat zblízka, sledujte vysílání, nebo se připojte k relaci, pokud chcete sdílet obrazovku.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Sledovat vysílání</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Připojit se k relaci</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Dostupné displeje</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>V okolí jsme našli &lt;b&gt;1&lt;/b&gt; displej</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Počet displejů nalezených v okolí: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Zobrazte na displeji v místnosti až %1 účastníků.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Zapnout režim moderátora</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Nepodařilo se připojit jako moderátor. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Chcete-li tuto relaci moderovat, zapněte na displeji v místnosti režim moderátora.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Než budete moci tuto relaci moderovat, displej v místnosti potřebuje aktualizaci softwaru.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Displej v místnosti potřebuje aktualizaci softwaru, aby podporoval režim moderátora.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Příliš mnoho účastníků</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Moderování relace s neomezeným počtem účastníků zatím není podporováno.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vyberte oblast</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vyberte svou oblast, abyste se připojili ke správnému serveru.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Spojené státy a zbytek světa</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Pouze Evropa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Sdílejte obrazovku</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Připojte se k relaci a sdílejte obrazovku.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Ovládejte relaci</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Zvěte účastníky ke sdílení a převezměte řízení relace</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Zadejte ID zobrazené na displeji v místnosti</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>např. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Zadejte jméno, může být jakékoli</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Došlo k problému</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Při pokusu o připojení došlo k problému.&lt;br&gt;&lt;br&gt;Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Je nutná aktualizace</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Než budete moci ovládat relaci, musíte displej v místnosti aktualizovat na nejnovější verzi.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Zapnout režim moderátora</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Než budete moci relaci ovládat, musíte nejprve zapnout režim moderátora.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Na displeji v místnosti zapněte režim moderátora v části Nastavení &gt; Správa relací a připojte se znovu.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Při pokusu o připojení došlo k problému. Ujistěte se, že tato aplikace i displej v místnosti mají nejnovější verzi.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Po aktualizaci se ujistěte, že je v části Nastavení &gt; Správa relací zapnutý režim moderátora, a připojte se znovu.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Neomezená připojení zatím nejsou podporována</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Když jsou zapnutá neomezená připojení, lze relaci ovládat pouze z displeje v místnosti.&lt;br/&gt;&lt;br/&gt;Chcete-li pokračovat, přejděte k displeji v místnosti a vypněte neomezená připojení v části Nastavení &gt; Správa relací.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Je vyžadován přístup k místní síti</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Chcete-li se připojit, otevřete nastavení a povolte této aplikaci přístup k místní síti.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otevřít nastavení</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Opravdu chcete tuto relaci nyní opustit?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Dokud relace neskončí, můžete se k ní znovu připojit pomocí ID relace. Před odchodem si stáhněte sdílené položky, které potřebujete.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Sdílení obrazovky zamítnuto</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderátor neschválil sdílení vaší obrazovky</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vy)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Ukončit sdílení</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Právě nikdo neprezentuje</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Čeká se na pozvání…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Sdílejte obrazovku nebo pozvěte ke sdílení někoho jiného…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Obrazovku můžete prezentovat, jen když vás pozve displej v místnosti.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Režim moderátora je zapnutý. Obrazovku můžete prezentovat, jen když vás pozve displej v místnosti.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Až budete připraveni, můžete sdílet obrazovku nebo ovládat displej v místnosti.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vydržte, nebo prezentujte jako první...</translation>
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
        <translation>Toto nevypadá jako platný webový odkaz. Zkuste to znovu</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Přidat odkaz</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Zapněte dotykové ovládání, abyste mohli své zařízení ovládat z displeje v místnosti.&lt;br&gt;&lt;b&gt;Poznámka:&lt;/b&gt; Tato funkce vyžaduje desktopovou relaci v systému X11 (Xorg); v systému Wayland nemůže displej v místnosti tento počítač ovládat.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>V této desktopové relaci nelze zachytit vaši obrazovku. Chcete-li ji sdílet, odhlaste se a na přihlašovací obrazovce vyberte relaci v systému X11 (Xorg).</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Identita displeje v místnosti se změnila</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Displej v místnosti na adrese %1 předkládá jiný certifikát než dříve. K tomu dochází, když byl displej resetován nebo přeinstalován nebo když jeho adresu nyní má jiný displej, může to však také znamenat, že někdo připojení odposlouchává. Připojte se, pouze pokud tomuto displeji důvěřujete.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Předchozí otisk (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nový otisk (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Důvěřovat a připojit</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Zobrazit v mřížce ve velkém: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Zobrazit v mřížce v normální velikosti: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Černé pero</translation>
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
        <translation>Žluté pero</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Přeskočit zpět</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Zastavit video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Přehrát video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pozastavit video</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Přeskočit vpřed</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Je nutný restart</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Poslední hovor se nepodařilo ukončit. Chcete-li se připojit ke schůzce, restartujte %1.</translation>
    </message>
</context>
</TS>
