<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Zapusti sejo</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Ali res želite zapustiti to sejo?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Zapusti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Prišlo je do težave!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>V storitvi signalizacije je prišlo do napake, zato povezave s sprejemnikom ni bilo mogoče vzpostaviti. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Pridruži se seji</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Vnesite ID sestanka, prikazan na zaslonu v prostoru, da se pridružite seji.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Pridruži se kot moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Vnesite ID sestanka, prikazan na zaslonu v prostoru, da moderirate sejo.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Povezovanje kot:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID sestanka</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Vnesite ID sestanka</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Vnesite svoje ime</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Vaše ime je vidno drugim udeležencem.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Vaše ime je vidno udeležencem seje.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Povezovanje ...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Ste učitelj?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prijava z Googlom</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Prijava kot učitelj</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Vnesite veljaven ID sestanka</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Vnesite ime z 1 do 16 znaki</translation>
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
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Potrebujete pomoč?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Pravilnik o zasebnosti</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Rešitev podjetja &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seja</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Udeleženci</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Deljeni elementi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radirka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zajemi</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Trenutno nihče ne predstavlja</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Trenutno nihče ne predstavlja. Delite lahko svoj zaslon ali na daljavo upravljate zaslon v prostoru.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Bodite prvi, ki deli svoj zaslon</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>To sejo moderirate vi</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Zaslon v prostoru lahko upravljate na daljavo</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Deli moj zaslon</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Povabi udeleženca</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Upravljanje na daljavo</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Čakanje na: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Čakanje, da udeleženec deli svoj zaslon ali predstavi videoposnetek.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID sestanka: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Predstavljanje videoposnetka ...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Ta videoposnetek je trenutno prikazan na zaslonu v prostoru</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Predstavljanje spletne povezave ...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ta spletna povezava je trenutno prikazana na zaslonu v prostoru</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Predstavljanje zaslona ...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Zaslon udeleženca %1 je trenutno prikazan na zaslonu v prostoru</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Pripravljeno za predvajanje</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Predvajanje ...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ustavi predstavljanje</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Mrežni pogled je aktiven</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Več udeležencev lahko hkrati deli svoje zaslone na zaslonu v prostoru.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Ali res želite počistiti vse opombe?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Tega ni mogoče razveljaviti, opombe vseh udeležencev bodo odstranjene</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Zvok in video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Pretakanje</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Utišaj moj računalnik med deljenjem</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Med deljenjem se zvok vašega računalnika predvaja samo na zaslonu v prostoru.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Upravljanje touchback</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Visoka hitrost sličic</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Delite zaslon z višjo hitrostjo sličic za bolj tekoč video.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>To porabi več pasovne širine omrežja in procesorske moči.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Nastavi strežnik proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Zvok in video</translation>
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
        <translation>Zvočniki</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Kakovost pretakanja</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Izberite kakovost pretakanja:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Brez strežnika proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Samodejno zaznaj nastavitve strežnika proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Uporabi skript za samodejno konfiguracijo</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Ročno nastavi strežnik proxy</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Naslov skripta</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Vrsta strežnika proxy</translation>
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
        <translation>Naslov gostitelja</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Če strežnik proxy zahteva geslo:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Nepopolni parametri strežnika proxy</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Vnesite naslov skripta za samodejno konfiguracijo.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Pri ročni nastavitvi strežnika proxy sta polji »Naslov gostitelja« in »Vrata« obvezni. Vnesite podatke strežnika proxy in poskusite znova.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Pri ročni nastavitvi strežnika proxy se prepričajte, da ste vnesli uporabniško ime in geslo. Preverite in poskusite znova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Vrsta napake: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Strežnik proxy je bil uspešno nastavljen.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Nastavitev strežnika proxy ni bilo mogoče uveljaviti. Preverite jih in poskusite znova.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Na voljo je nova različica</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Na voljo je %1 %2 (%3 %4) – nameščeno imate različico %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Ali jo želite prenesti zdaj?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>To bo trajalo le minuto ...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Prenesi posodobitev</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Opomni me pozneje</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Prenašanje posodobitve ...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Za samostojnega odjemalca %1 je na voljo posodobitev. Najnovejšo različico dobite na %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Začasno ustavi</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvok</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kazalec</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENI</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Zapuščanje seje ...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Zapri %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Ali res želite zapustiti to sejo in zapreti %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Zapusti sejo</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 predstavlja</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Trenutno predstavlja nekdo drug. Kliknite »Postani predstavitelj«, če želite prevzeti nadzor in deliti svoj zaslon na zaslonu v prostoru.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Postani predstavitelj</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Kaj želite predstaviti?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Predstavi fotografije</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Trenutno predstavlja nekdo drug. Ali želite prevzeti in predstavljati na zaslonu v prostoru?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Mrežni pogled</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Zapri mrežni pogled</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Dodano v mrežo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Opomba: ko nekoga povabite k deljenju, se vse, kar je aktivno na zaslonu v prostoru, konča.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Povabite udeleženca, da deli svoj zaslon.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Na zaslonu v prostoru hkrati prikažite do %1 udeležencev.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Potrdite povezavo</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Preden lahko upravljate to sejo, morate potrditi povezavo na zaslonu v prostoru.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Nastavite se za moderatorja</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Če želite upravljati to sejo, se na zaslonu v prostoru nastavite za moderatorja.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Vi)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deli</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Deli</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Povabi</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Odstrani udeleženca</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Ali res želite odstraniti udeleženca %1 iz seje?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Da, odstrani</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Zapiranje mrežnega pogleda ustavi deljenje zaslonov vseh udeležencev. Ali ga res želite zapreti in se vrniti na začetni zaslon zaslona v prostoru?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Da, zapri</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Ustavi upravljanje na daljavo</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Mrežnega pogleda ni mogoče uporabljati, ko je aktivno upravljanje na daljavo.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Če želite odpreti mrežni pogled, morate prenehati upravljati zaslon v prostoru.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Prenehaj upravljati</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Delite datoteke in spletne povezave z drugimi udeleženci</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoposnetki</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Povezave</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Dodaj</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Dodajanje ...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Ničesar še ni bilo deljeno</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Bodite prvi, ki naloži datoteko ali deli povezavo ...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Deljen ni bil še noben videoposnetek</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Naložite videodatoteko iz računalnika ...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Deljena ni bila še nobena povezava</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Delite spletno povezavo ...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Deljena ni bila še nobena druga datoteka</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Bodite prvi, ki deli dokument, PDF, sliko itd. ...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Upoštevajte, da bodo ob koncu seje vsi deljeni elementi odstranjeni.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Deli datoteko</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Delite datoteko iz računalnika</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Deli povezavo</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Delite spletno povezavo ali spletni videoposnetek</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Deli predstavnost</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Delite fotografije in videoposnetke iz naprave</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Predstavi</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Nalaganje videoposnetka ...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Dodajanje spletne povezave ...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Nalaganje datoteke ...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Napaka pri nalaganju!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Nalaganje ni uspelo. Poskusite znova</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Nalaganje preklicano!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Nalaganje je bilo preklicano. Poskusite znova</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Nalaganje datoteke ...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Ali res želite odstraniti ta videoposnetek iz deljenih elementov?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Tega ni mogoče razveljaviti; element bo odstranjen iz deljenih elementov vseh povezanih udeležencev.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Ali res želite odstraniti to spletno povezavo iz deljenih elementov?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Ali res želite odstraniti to datoteko iz deljenih elementov?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Datoteka ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Slikovna datoteka</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Zvočna datoteka</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Besedilna datoteka</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Datoteka PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Prenašanje ...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Izberite datoteko</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Preneseno: %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Deli spletno povezavo</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Vnesite naslov spletne strani ali spletnega videoposnetka.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Dodana bo med deljene elemente vseh udeležencev.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Vnesite veljaven spletni naslov</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Povabljeni ste k predstavljanju</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Nekdo vas je povabil, da delite zaslon na zaslonu v prostoru.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Kaj želite storiti?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Povabljeni ste k deljenju</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Nekdo vas je povabil, da delite zaslon na zaslonu v prostoru.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Mrežni pogled je vklopljen</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Več udeležencev lahko hkrati deli svoj zaslon.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Deljenje zaslona …</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Svoj zaslon delite v mrežnem pogledu.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Začasno ustavi deljenje</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Nadaljuj deljenje</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Ustavi deljenje</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Deljenje zaslona je začasno ustavljeno …</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Vaš zaslon je v mrežnem pogledu skrit in na zaslonu v prostoru ni viden.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Datoteke trenutno ni mogoče dodati</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>V sejo se nalaga druga datoteka. Počakajte, da se nalaganje konča, in poskusite znova.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Izberite kakovost zaslona, ki ga delite.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hitrejše in stabilnejše delovanje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Kakovost pretakanja je nastavljena na 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Višja kakovost, lahko upočasni delovanje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Kakovost pretakanja je nastavljena na 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (priporočeno)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Zapomni si mojo izbiro in jo nastavi kot privzeto</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Zmogljivost</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Nastavite privzeto kakovost pretakanja:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>To lahko pozneje spremenite v nastavitvah.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Deljenje vašega zaslona ...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Vaš zaslon je trenutno predstavljen na zaslonu v prostoru</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Čakanje na odobritev</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Ko bo odobren, bo vaš zaslon prikazan na zaslonu v prostoru</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Deljenje zaslona zavrnjeno</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderator je zavrnil prikaz vašega zaslona na zaslonu v prostoru.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Delite svoj zaslon na zaslon v prostoru.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Ne, hvala</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Delite svoj zaslon v mrežo na zaslonu v prostoru.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Tapnite krog, da delite zaslon</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Tapnite krog, da ustavite deljenje</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Preden se pridružite seji, ustavite deljenje zaslona.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Zapustili ste sejo. Ustavite deljenje zaslona.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Ne predstavljate več. Ustavite deljenje zaslona tako, da tapnete krog v aplikaciji ali v vrstici stanja telefona.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Spremeni jezik (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Jezik aplikacije bo nastavljen na %1. Uveljavite spremembo, da jo potrdite.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Izbira jezika:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Seja je polna</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Žal je bilo doseženo največje število udeležencev seje. Počakajte, da se sprosti mesto, in poskusite znova.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Prijava kot moderator ni podprta</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Zaslon v prostoru te seje ne podpira prijave kot moderator. Posodobite njegovo programsko opremo.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Potreben je način moderatorja</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Če želite moderirati to sejo, na zaslonu v prostoru vklopite način moderatorja.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Prijava je potekla</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Vaša prijava je potekla. Znova se prijavite.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Prijava ni mogoča</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Pri prijavi v vaš račun je prišlo do težave. Obrnite se na skrbnika IT.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Težava s povezavo</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Prišlo je do nepričakovane težave. Poskusite znova in če se težava ponavlja, se obrnite na skrbnika IT.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Prišlo je do težave</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Pri vašem zadnjem dejanju je prišlo do težave. Poskusite znova ali se obrnite na sistemskega skrbnika.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Način moderatorja je vklopljen</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Opombe so onemogočene</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Način moderatorja je vklopljen. Opombe lahko dodajata samo trenutni predstavitelj in zaslon v prostoru.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>V redu, razumem</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Predstavljanje je onemogočeno</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Način moderatorja je vklopljen. Deljene elemente je mogoče predstaviti samo z zaslona v prostoru.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Mrežni pogled je aktiven, zato je predstavljanje tega elementa onemogočeno. Če ga želite predstaviti, morate najprej zapreti mrežni pogled.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Potrebujemo vaše dovoljenje</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Deljenje zaslona je začasno ustavljeno</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Vaš zaslon ne bo viden na zaslonu v prostoru, dokler ne nadaljujete.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Dostop do lokalnega omrežja</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Dovolite dostop do lokalnega omrežja, da bodo najdeni zasloni v bližini.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Dovoli</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Čakanje, da vas moderator spusti noter</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Način čakalnice je vklopljen</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videodatoteka</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Izberite, kaj želite deliti</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Celoten zaslon</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Zaslon</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Okno (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Deli zvok</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Zagon upravljanja na daljavo</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Upravljanje zaslona</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Upravljanje na daljavo je ustavljeno</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Upravljanje na daljavo je bilo ustavljeno na zaslonu v prostoru. Zaslona ne morete več upravljati na daljavo.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Upravljanje na daljavo je končano</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Nepričakovana težava je končala upravljanje zaslona v prostoru na daljavo.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Težava z upravljanjem na daljavo</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Pri pridobivanju slike zaslona v prostoru za upravljanje na daljavo je prišlo do težave. Poskusite znova.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Oddajanje zaslona v prostoru</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Zaslon v prostoru se oddaja v živo. Oglejte si oddajo, če želite videti od blizu, ali se pridružite seji, če ste tu, da delite svoj zaslon.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Oglej si oddajo</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Pridruži se seji</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Razpoložljivi zasloni</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>V bližini smo našli &lt;b&gt;1&lt;/b&gt; zaslon</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Število zaslonov, najdenih v bližini: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pridruži se</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Na zaslonu v prostoru prikažite do %1 udeležencev.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Vklopi način moderatorja</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Povezava kot moderator ni uspela. Poskusite znova.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Če želite moderirati to sejo, na zaslonu v prostoru vklopite način moderatorja.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Preden lahko moderirate to sejo, mora zaslon v prostoru dobiti posodobitev programske opreme.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Zaslon v prostoru potrebuje posodobitev programske opreme, da bo podpiral način moderatorja.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Preveč udeležencev</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Moderiranje seje z neomejenim številom udeležencev še ni podprto.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Izberite regijo</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Izberite svojo regijo, da se povežete s pravim strežnikom.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Združene države in preostali svet</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Samo Evropa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Delite svoj zaslon</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Povežite se s sejo, da delite svoj zaslon.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Upravljajte svojo sejo</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Povabite udeležence k deljenju in prevzemite nadzor nad sejo</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID seje</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Vnesite ID, prikazan na zaslonu v prostoru</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>npr. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Vnesite ime, lahko je karkoli</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Prišlo je do težave</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Pri poskusu povezovanja je prišlo do težave.&lt;br&gt;&lt;br&gt;Preverite internetno povezavo in poskusite znova.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Potrebna je posodobitev</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Preden lahko upravljate sejo, morate zaslon v prostoru posodobiti na najnovejšo različico.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Vklopi način moderatorja</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Preden lahko upravljate sejo, morate najprej vklopiti način moderatorja.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Na zaslonu v prostoru vklopite način moderatorja v Nastavitve &gt; Upravljanje sej in se znova povežite.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Povezava ni uspela</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Pri poskusu povezovanja je prišlo do težave. Prepričajte se, da imata ta aplikacija in zaslon v prostoru najnovejšo različico.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Po posodobitvi se prepričajte, da je način moderatorja vklopljen v Nastavitve &gt; Upravljanje sej, in se znova povežite.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Neomejene povezave še niso podprte</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Ko so neomejene povezave vklopljene, je sejo mogoče upravljati samo z zaslona v prostoru.&lt;br/&gt;&lt;br/&gt;Za nadaljevanje pojdite na zaslon v prostoru in izklopite neomejene povezave v Nastavitve &gt; Upravljanje sej.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Potreben je dostop do lokalnega omrežja</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Če se želite povezati, odprite nastavitve in tej aplikaciji dovolite dostop do lokalnega omrežja.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Odpri nastavitve</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Ali res želite zdaj zapustiti to sejo?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Dokler se seja ne konča, se ji lahko znova pridružite z ID-jem seje. Pred odhodom prenesite deljene elemente, ki jih potrebujete.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Deljenje zaslona zavrnjeno</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderator ni odobril deljenja vašega zaslona</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vi)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Ustavi deljenje</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Trenutno nihče ne predstavlja</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Čakanje na povabilo …</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Delite svoj zaslon ali povabite nekoga drugega k deljenju …</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Svoj zaslon lahko predstavite samo, ko vas povabijo z zaslona v prostoru.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Način moderatorja je vklopljen. Svoj zaslon lahko predstavite samo, ko vas povabijo z zaslona v prostoru.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Ko boste pripravljeni, lahko delite svoj zaslon ali upravljate zaslon v prostoru.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Počakajte ali pa predstavite prvi ...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL spletnega mesta</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>To ni videti kot veljavna spletna povezava. Poskusite znova</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Dodaj povezavo</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Vklopite touchback, da boste lahko svojo napravo upravljali z zaslona v prostoru.&lt;br&gt;&lt;b&gt;Opomba:&lt;/b&gt; ta funkcija zahteva namizno sejo v sistemu X11 (Xorg); v sistemu Wayland zaslon v prostoru ne more upravljati tega računalnika.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>V tej namizni seji vašega zaslona ni mogoče zajeti. Če ga želite deliti, se odjavite in na prijavnem zaslonu izberite sejo v sistemu X11 (Xorg).</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Identiteta zaslona v prostoru se je spremenila</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Zaslon v prostoru na naslovu %1 predstavlja drugačno potrdilo kot prej. To se zgodi, če je bil zaslon ponastavljen ali znova nameščen ali če ima njegov naslov zdaj drug zaslon, lahko pa pomeni tudi, da nekdo prestreza povezavo. Povežite se le, če temu zaslonu zaupate.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Prejšnji prstni odtis (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nov prstni odtis (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Zaupaj in poveži</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odstrani: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Prikaži veliko v mreži: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Prikaži v običajni velikosti v mreži: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Črno pero</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Rdeče pero</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Modro pero</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Zeleno pero</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Rumeno pero</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Skoči nazaj</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Ustavi video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Predvajaj video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Začasno ustavi video</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Skoči naprej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacije</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Potreben je ponovni zagon</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Zadnjega klica ni bilo mogoče zapreti. Za pridružitev sestanku znova zaženite %1.</translation>
    </message>
</context>
</TS>
