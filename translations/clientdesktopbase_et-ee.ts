<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Lahku seansist</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Kas soovid kindlasti sellest seansist lahkuda?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lahku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Tekkis probleem!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Signaalimisteenuses tekkis viga, mistõttu ei õnnestunud vastuvõtjaga ühendust luua. Proovi hiljem uuesti.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Liitu seansiga</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Seansiga liitumiseks sisesta ruumi ekraanil kuvatud koosoleku ID.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Liitu moderaatorina</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Seansi modereerimiseks sisesta ruumi ekraanil kuvatud koosoleku ID.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Ühendumine nimega:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Koosoleku ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Sisesta koosoleku ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Sinu nimi</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Sisesta oma nimi</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Sinu nimi kuvatakse teistele osalejatele.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Sinu nimi kuvatakse seansi osalejatele.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ühenda</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ühendamine...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Oled sa õpetaja?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logi sisse Google&apos;iga</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Logi sisse õpetajana</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Sisesta kehtiv koosoleku ID</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Sisesta 1–16 märgi pikkune nimi</translation>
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
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Vajad abi?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privaatsuspoliitika</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orvanta&lt;/b&gt; lahendus</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seanss</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Osalejad</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Jagatud üksused</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pliiats</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustutuskumm</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Jäädvusta</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Praegu ei esitle keegi</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Praegu ei esitle keegi. Saad jagada oma ekraani või juhtida ruumi ekraani eemalt.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Jaga oma ekraani esimesena</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Sa modereerid seda seanssi</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Saad ruumi ekraani eemalt juhtida</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Jaga minu ekraani</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Kutsu osaleja</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Kaugjuhtimine</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Ootame: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Ootame, kuni osaleja jagab oma ekraani või esitleb videot.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Koosoleku ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Videot esitletakse...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Seda videot kuvatakse praegu ruumi ekraanil</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Veebilinki esitletakse...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Seda veebilinki kuvatakse praegu ruumi ekraanil</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Ekraani esitletakse...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Osaleja %1 ekraani kuvatakse praegu ruumi ekraanil</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Valmis esitamiseks</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Esitamine...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Lõpeta esitlemine</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sina</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Ruudustikuvaade on aktiivne</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Mitu osalejat saavad korraga oma ekraani ruumi ekraanil jagada.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Kas soovid kindlasti kõik märkmed kustutada?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Seda ei saa tagasi võtta, kõigi osalejate märkmed eemaldatakse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Heli ja video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Voogedastus</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Vaigista minu arvuti jagamise ajal</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Jagamise ajal esitatakse arvuti heli ainult ruumi ekraanil.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-juhtimine</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Kõrge kaadrisagedus</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Jaga ekraani kõrgema kaadrisagedusega, et video oleks sujuvam.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>See kasutab rohkem võrgu ribalaiust ja arvutusvõimsust.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Määra puhverserver</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Heli ja video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kaamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Kõlarid</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Voogedastuse kvaliteet</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vali voogedastuse kvaliteet:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Puhverserverit pole</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Tuvasta puhverserveri seaded automaatselt</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Kasuta automaatse konfigureerimise skripti</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Seadista puhverserver käsitsi</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Skripti aadress</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Puhverserveri tüüp</translation>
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
        <translation>Hosti aadress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Kui puhverserver nõuab parooli:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Puhverserveri andmed on puudulikud</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Sisesta automaatse konfigureerimise skripti aadress.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Puhverserveri käsitsi seadistamisel on väljad „Hosti aadress” ja „Port” kohustuslikud. Sisesta puhverserveri andmed ja proovi uuesti.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Puhverserveri käsitsi seadistamisel veendu, et oled sisestanud kasutajanime ja parooli. Kontrolli ja proovi uuesti.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Õnnestus</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Vea tüüp: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Puhverserver on edukalt määratud.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Puhverserveri seadeid ei õnnestunud rakendada. Kontrolli neid ja proovi uuesti.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Saadaval on uus versioon</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) on nüüd saadaval – sul on installitud %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Kas soovid selle kohe alla laadida?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>See võtab vaid minuti...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Laadi värskendus alla</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Tuleta hiljem meelde</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Värskenduse allalaadimine...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Värskendus saadaval</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Eraldiseisva %1 kliendi jaoks on saadaval värskendus. Uusima versiooni saamiseks külasta aadressi %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜÜ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Seansist lahkumine...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Välju rakendusest %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Kas soovid kindlasti sellest seansist lahkuda ja rakendusest %1 väljuda?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Lahku seansist</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 esitleb</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Keegi teine esitleb praegu. Klõpsa „Hakka esitlejaks”, kui soovid juhtimise üle võtta ja jagada oma ekraani ruumi ekraanil.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Hakka esitlejaks</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Mida soovid esitleda?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Esitle fotosid</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Keegi teine esitleb praegu. Kas soovid üle võtta ja ruumi ekraanil esitleda?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Ruudustikuvaade</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Välju ruudustikuvaatest</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Lisatud ruudustikku</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Märkus: kui kutsud kellegi jagama, lõpetatakse kõik, mis on ruumi ekraanil aktiivne.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Kutsu osaleja oma ekraani jagama.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Kuva ruumi ekraanil korraga kuni %1 osalejat.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Kinnita ühendus</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Enne selle seansi juhtimist pead ühenduse ruumi ekraanil kinnitama.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Määra end moderaatoriks</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Selle seansi juhtimiseks määra end ruumi ekraanil moderaatoriks.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Sina)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Jagab</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Jaga</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Kutsu</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Eemalda osaleja</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Kas soovid kindlasti osaleja %1 seansist eemaldada?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Jah, eemalda</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ruudustikuvaatest väljumine peatab kõigi praegu ekraani jagavate osalejate jagamise. Kas soovid kindlasti väljuda ja naasta ruumi ekraani avalehele?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Jah, välju</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Peata kaugjuhtimine</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Ruudustikuvaadet ei saa kasutada, kui kaugjuhtimine on aktiivne.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Ruudustikuvaate avamiseks pead lõpetama ruumi ekraani juhtimise.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Lõpeta juhtimine</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Jaga faile ja veebilinke teiste osalejatega</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videod</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Lingid</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muu</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Lisa</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Lisamine...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Midagi pole veel jagatud</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Laadi esimesena üles fail või jaga linki...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Videoid pole veel jagatud</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Laadi oma arvutist üles videofail...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Linke pole veel jagatud</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Jaga veebilinki...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Muid faile pole veel jagatud</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Jaga esimesena dokumenti, PDF-i, pilti vms...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Pane tähele: seansi lõppedes eemaldatakse kõik jagatud üksused.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Jaga faili</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Jaga faili oma arvutist</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Jaga linki</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Jaga veebilinki või veebivideot</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Jaga meediat</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Jaga fotosid ja videoid oma seadmest</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Esitle</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Video üleslaadimine...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Veebilingi lisamine...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Faili üleslaadimine...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Üleslaadimise viga!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Üleslaadimine nurjus. Proovi uuesti</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Üleslaadimine tühistati!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Üleslaadimine tühistati. Proovi uuesti</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Faili laaditakse üles...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Kas soovid kindlasti selle video jagatud üksustest eemaldada?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Seda ei saa tagasi võtta ja üksus eemaldatakse kõigi ühendatud osalejate jagatud üksustest.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Kas soovid kindlasti selle veebilingi jagatud üksustest eemaldada?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Kas soovid kindlasti selle faili jagatud üksustest eemaldada?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP-fail</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Pildifail</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Helifail</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Tekstifail</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-fail</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Allalaadimine...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vali fail</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 on alla laaditud</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Jaga veebilinki</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Sisesta veebilehe või veebivideo aadress.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>See lisatakse iga osaleja jagatud üksustesse.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Sisesta kehtiv veebiaadress</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sind on kutsutud esitlema</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Keegi kutsus sind oma ekraani jagama ruumi ekraanil.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Mida soovid teha?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Sind on kutsutud jagama</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Keegi kutsus sind oma ekraani ruumi ekraanil jagama.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Ruudustikuvaade on sisse lülitatud</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Mitu osalejat saavad korraga oma ekraani jagada.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Ekraani jagamine…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Jagad oma ekraani ruudustikuvaates.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Peata jagamine</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Jätka jagamist</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Lõpeta jagamine</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Ekraani jagamine on peatatud…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Sinu ekraan on ruudustikuvaates peidetud ega ole ruumi ekraanil nähtav.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Faili ei saa praegu lisada</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Seansile laaditakse üles teist faili. Oota, kuni üleslaadimine lõpeb, ja proovi uuesti.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Vali jagatava ekraani kvaliteet.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kiirem ja stabiilsem jõudlus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Voogedastuse kvaliteediks on määratud 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kõrgem kvaliteet, võib jõudlust aeglustada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Voogedastuse kvaliteediks on määratud 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (soovitatav)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Jäta minu valik meelde ja määra vaikeväärtuseks</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Jõudlus</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Määra voogedastuse vaikekvaliteet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Kinnita</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Saad seda hiljem seadetes muuta.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Sinu ekraani jagamine...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Sinu ekraani esitletakse praegu ruumi ekraanil</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Kinnituse ootel</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Pärast kinnitamist kuvatakse sinu ekraan ruumi ekraanil</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Ekraani jagamisest keelduti</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderaator keeldus sinu ekraani ruumi ekraanil näitamast.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Jaga oma ekraani ruumi ekraanile.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Ei, aitäh</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Jaga oma ekraani ruumi ekraani ruudustikku.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Ekraani jagamiseks puuduta ringi</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Jagamise lõpetamiseks puuduta ringi</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Enne seansiga liitumist lõpeta ekraani jagamine.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Lahkusid seansist. Lõpeta ekraani jagamine.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Sa ei esitle enam. Lõpeta ekraani jagamine, puudutades ringi rakenduses või telefoni olekuribal.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Muuda keelt (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Rakenduse keeleks määratakse %1. Muudatuse kinnitamiseks rakenda see.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Keele valik:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Seanss on täis</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Kahjuks on seansi osalejate maksimaalne arv täis. Oota, kuni koht vabaneb, ja proovi uuesti.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Moderaatorina sisselogimist ei toetata</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Selle seansi ruumi ekraan ei toeta moderaatorina sisselogimist. Värskenda selle tarkvara.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Vajalik on moderaatorirežiim</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Selle seansi modereerimiseks lülita ruumi ekraanil sisse moderaatorirežiim.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Sisselogimine aegus</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Sinu sisselogimine on aegunud. Logi uuesti sisse.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Sisselogimine ei õnnestu</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Kontole sisselogimisel tekkis probleem. Võta ühendust oma IT-administraatoriga.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Ühenduse probleem</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Tekkis ootamatu probleem. Proovi uuesti ja kui probleem püsib, võta ühendust oma IT-administraatoriga.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Tekkis probleem</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Sinu viimase toiminguga tekkis probleem. Proovi uuesti või võta ühendust süsteemiadministraatoriga.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderaatorirežiim on sisse lülitatud</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Märkmed on keelatud</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderaatorirežiim on sisse lülitatud. Märkmeid saavad lisada ainult praegune esitleja ja ruumi ekraan.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, selge</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Esitlemine on keelatud</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderaatorirežiim on sisse lülitatud. Jagatud üksusi saab esitleda ainult ruumi ekraanilt.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Ruudustikuvaade on aktiivne, seega on selle üksuse esitlemine keelatud. Selle esitlemiseks pead esmalt ruudustikuvaatest väljuma.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vajame sinu luba</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Ekraani jagamine on peatatud</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Sinu ekraan ei ole ruumi ekraanil nähtav enne, kui jätkad.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Juurdepääs kohtvõrgule</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Luba juurdepääs kohtvõrgule, et leida läheduses olevaid ekraane.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Luba</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Ootame, kuni moderaator sind sisse laseb</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Ooteruumi režiim on sisse lülitatud</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videofail</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vali, mida jagada</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Kogu ekraan</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekraan</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Aken (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Jaga heli</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Kaugjuhtimise käivitamine</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ekraani juhtimine</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Kaugjuhtimine peatati</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Kaugjuhtimine peatati ruumi ekraanil. Sa ei saa enam ekraani eemalt juhtida.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Kaugjuhtimine lõppes</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Ootamatu probleem lõpetas ruumi ekraani kaugjuhtimise.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Kaugjuhtimise probleem</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Ruumi ekraani pildi hankimisel kaugjuhtimiseks tekkis probleem. Proovi uuesti.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Ruumi ekraani ülekanne</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Ruumi ekraanist toimub otseülekanne. Vaata ülekannet, kui soovid lähemalt näha, või liitu seansiga, kui tulid oma ekraani jagama.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Vaata ülekannet</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Liitu seansiga</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Saadaolevad ekraanid</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Leidsime lähedalt &lt;b&gt;1&lt;/b&gt; ekraani</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Leidsime lähedalt &lt;b&gt;%1&lt;/b&gt; ekraani</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liitu</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Kuva ruumi ekraanil kuni %1 osalejat.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Lülita moderaatorirežiim sisse</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Moderaatorina ühendamine nurjus. Proovi uuesti.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Selle seansi modereerimiseks lülita ruumi ekraanil sisse moderaatorirežiim.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Enne selle seansi modereerimist vajab ruumi ekraan tarkvaravärskendust.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Ruumi ekraan vajab moderaatorirežiimi toetamiseks tarkvaravärskendust.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Liiga palju osalejaid</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Piiramatu osalejate arvuga seansi modereerimist veel ei toetata.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vali oma piirkond</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vali oma piirkond, et luua ühendus õige serveriga.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Ameerika Ühendriigid ja muu maailm</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Ainult Euroopa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Jaga oma ekraani</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Oma ekraani jagamiseks ühenda seansiga.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Juhi oma seanssi</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Kutsu osalejaid jagama ja võta seanss oma kontrolli alla</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Seansi ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Sisesta ruumi ekraanil kuvatud ID</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>nt Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Sisesta nimi, see võib olla ükskõik milline</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Tekkis probleem</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Ühendamisel tekkis probleem.&lt;br&gt;&lt;br&gt;Kontrolli internetiühendust ja proovi uuesti.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Vajalik on värskendus</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Enne seansi juhtimist pead ruumi ekraani uusimale versioonile värskendama.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Lülita moderaatorirežiim sisse</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Enne seansi juhtimist pead esmalt moderaatorirežiimi sisse lülitama.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Lülita ruumi ekraanil moderaatorirežiim sisse jaotises Seaded &gt; Seansside haldus ja ühenda uuesti.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Ühendamine nurjus</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Ühendamisel tekkis probleem. Veendu, et sellel rakendusel ja ruumi ekraanil on uusim versioon.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Pärast värskendamist veendu, et moderaatorirežiim on jaotises Seaded &gt; Seansside haldus sisse lülitatud, ja ühenda uuesti.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Piiramatuid ühendusi veel ei toetata</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Kui piiramatud ühendused on sisse lülitatud, saab seanssi juhtida ainult ruumi ekraanilt.&lt;br/&gt;&lt;br/&gt;Jätkamiseks mine ruumi ekraani juurde ja lülita piiramatud ühendused välja jaotises Seaded &gt; Seansside haldus.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Vajalik on juurdepääs kohtvõrgule</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Ühendamiseks ava seaded ja luba sellel rakendusel kohtvõrgule juurde pääseda.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ava seaded</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Kas soovid kindlasti nüüd sellest seansist lahkuda?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Seansi ID abil saad uuesti liituda, kuni seanss pole lõppenud. Enne lahkumist laadi alla vajalikud jagatud üksused.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Ekraani jagamine keelati</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderaator ei kinnitanud sinu ekraani jagamist</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(sina)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Lõpeta jagamine</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Praegu ei esitle keegi</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Kutse ootel…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Jaga oma ekraani või kutsu keegi teine jagama…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Saad oma ekraani esitleda ainult siis, kui sind kutsutakse ruumi ekraanilt.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderaatorirežiim on sisse lülitatud. Saad oma ekraani esitleda ainult siis, kui sind kutsutakse ruumi ekraanilt.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Kui oled valmis, saad jagada oma ekraani või juhtida ruumi ekraani.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Oota veidi või esitle esimesena...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Veebisaidi URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>See ei paista olevat kehtiv veebilink. Proovi uuesti</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Lisa link</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Lülita touchback sisse, et saaksid oma seadet ruumi ekraanilt juhtida.&lt;br&gt;&lt;b&gt;Märkus:&lt;/b&gt; see funktsioon vajab X11 (Xorg) töölauaseanssi; Wayland-seansis ei saa ruumi ekraan seda arvutit juhtida.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Sinu ekraani ei saa selles töölauaseansis jäädvustada. Selle jagamiseks logi välja ja vali sisselogimiskuval X11 (Xorg) seanss.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Ruumi ekraani identiteet on muutunud</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Ruumi ekraan aadressil %1 esitab teistsuguse sertifikaadi kui varem. Nii juhtub, kui ekraan on lähtestatud või uuesti installitud või kui mõnel teisel ekraanil on nüüd tema aadress, kuid see võib tähendada ka seda, et keegi kuulab ühendust pealt. Ühenda ainult siis, kui usaldad seda ekraani.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Eelmine sõrmejälg (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Uus sõrmejälg (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Usalda ja ühenda</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sisselogimine</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Eemalda %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Näita %1 ruudustikus suurelt</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Näita %1 ruudustikus tavasuuruses</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logi välja</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Must pliiats</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Punane pliiats</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Sinine pliiats</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Roheline pliiats</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Kollane pliiats</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Hüppa tagasi</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Peata video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Esita video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Peata video ajutiselt</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Hüppa edasi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Avakuva</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Rakendused</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Vajalik on taaskäivitus</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Viimast kõnet ei õnnestunud sulgeda. Koosolekuga liitumiseks taaskäivitage %1.</translation>
    </message>
</context>
</TS>
