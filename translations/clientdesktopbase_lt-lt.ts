<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Palikti sesiją</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Ar tikrai norite palikti šią sesiją?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Palikti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Iškilo problema!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Signalizavimo paslaugoje įvyko klaida, todėl nepavyko prisijungti prie imtuvo. Bandykite dar kartą vėliau.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Prisijungti prie sesijos</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Įveskite patalpos ekrane rodomą susitikimo ID, kad prisijungtumėte prie sesijos.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Prisijungti kaip moderatoriui</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Įveskite patalpos ekrane rodomą susitikimo ID, kad moderuotumėte sesiją.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Jungiamasi kaip:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Susitikimo ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Įveskite susitikimo ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Jūsų vardas</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Įveskite savo vardą</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Jūsų vardas rodomas kitiems dalyviams.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Jūsų vardas rodomas sesijos dalyviams.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Prisijungti prie sesijos</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Jungiamasi...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Esate mokytojas?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prisijungti per Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Prisijungti kaip mokytojui</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Įveskite tinkamą susitikimo ID</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Įveskite vardą, sudarytą iš 1–16 simbolių</translation>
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
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Reikia pagalbos?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privatumo politika</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orvanta&lt;/b&gt; sprendimas</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Dalyviai</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Bendrinami elementai</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Rašiklis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Trintukas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Užfiksuoti</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Šiuo metu niekas nepristato</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Šiuo metu niekas nepristato. Galite bendrinti savo ekraną arba nuotoliniu būdu valdyti patalpos ekraną.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Bendrinkite savo ekraną pirmas</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Jūs moderuojate šią sesiją</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Galite nuotoliniu būdu valdyti patalpos ekraną</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Bendrinti mano ekraną</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Pakviesti dalyvį</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Nuotolinis valdymas</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Laukiama: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Laukiama, kol dalyvis bendrins savo ekraną arba pristatys vaizdo įrašą.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Susitikimo ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Pristatomas vaizdo įrašas...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Šis vaizdo įrašas šiuo metu rodomas patalpos ekrane</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Pristatoma žiniatinklio nuoroda...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ši žiniatinklio nuoroda šiuo metu rodoma patalpos ekrane</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Pristatomas ekranas...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Dalyvio %1 ekranas šiuo metu rodomas patalpos ekrane</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Paruošta leisti</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Leidžiama...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Baigti pristatymą</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jūs</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Tinklelio rodinys aktyvus</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Keli dalyviai gali vienu metu bendrinti savo ekranus patalpos ekrane.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Ar tikrai norite išvalyti visas pastabas?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Šio veiksmo anuliuoti negalima, visų dalyvių pastabos bus pašalintos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Garsas ir vaizdas</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transliacija</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Nutildyti kompiuterį bendrinant</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Bendrinant kompiuterio garsas leidžiamas tik patalpos ekrane.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback valdymas</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Didelis kadrų dažnis</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Bendrinkite ekraną didesniu kadrų dažniu, kad vaizdas būtų sklandesnis.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Tam reikia daugiau tinklo pralaidumo ir apdorojimo galios.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Nustatyti tarpinį serverį</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Garsas ir vaizdas</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofonas</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Garsiakalbiai</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Transliacijos kokybė</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Pasirinkite transliacijos kokybę:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Be tarpinio serverio</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Automatiškai aptikti tarpinio serverio nustatymus</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Naudoti automatinės konfigūracijos scenarijų</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Nustatyti tarpinį serverį rankiniu būdu</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Scenarijaus adresas</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tarpinio serverio tipas</translation>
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
        <translation>Pagrindinio kompiuterio adresas</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Jei tarpiniam serveriui reikia slaptažodžio:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Nepilni tarpinio serverio parametrai</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Įveskite automatinės konfigūracijos scenarijaus adresą.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Nustatant tarpinį serverį rankiniu būdu, laukai „Pagrindinio kompiuterio adresas“ ir „Prievadas“ yra privalomi. Įveskite tarpinio serverio duomenis ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Nustatydami tarpinį serverį rankiniu būdu, įsitikinkite, kad įvedėte naudotojo vardą ir slaptažodį. Patikrinkite ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Pavyko</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Klaidos tipas: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Tarpinis serveris sėkmingai nustatytas.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Nepavyko pritaikyti tarpinio serverio nustatymų. Patikrinkite juos ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yra nauja versija</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Jau galima gauti %1 %2 (%3 %4) – jūs turite įdiegtą %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Ar norite ją atsisiųsti dabar?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Tai užtruks tik minutę...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Atsisiųsti naujinį</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Priminti vėliau</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Atsisiunčiamas naujinys...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 iš %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Yra naujinys</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Atskirai diegiamam %1 klientui yra naujinys. Naujausią versiją rasite adresu %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Sustabdyti</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Žymeklis</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENIU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Paliekama sesija...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Išeiti iš %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Ar tikrai norite palikti šią sesiją ir išeiti iš %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Palikti sesiją</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 pristato</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Šiuo metu pristato kažkas kitas. Spustelėkite „Tapti pranešėju“, jei norite perimti valdymą ir bendrinti savo ekraną patalpos ekrane.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Tapti pranešėju</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Ką norite pristatyti?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Pristatyti nuotraukas</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Šiuo metu pristato kažkas kitas. Ar norite perimti ir pristatyti patalpos ekrane?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Tinklelio rodinys</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Išeiti iš tinklelio rodinio</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Įtraukta į tinklelį</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Pastaba: pakvietus ką nors bendrinti, viskas, kas aktyvu patalpos ekrane, bus užbaigta.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Pakvieskite dalyvį bendrinti savo ekraną.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Patalpos ekrane vienu metu rodykite iki %1 dalyvių.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Patvirtinkite ryšį</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Prieš valdydami šią sesiją turite patvirtinti ryšį patalpos ekrane.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Nustatykite save moderatoriumi</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Kad galėtumėte valdyti šią sesiją, patalpos ekrane nustatykite save moderatoriumi.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Jūs)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Bendrina</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bendrinti</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Pakviesti</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Pašalinti dalyvį</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Ar tikrai norite pašalinti %1 iš sesijos?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Taip, pašalinti</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Išėjus iš tinklelio rodinio, visų šiuo metu ekraną bendrinančių dalyvių bendrinimas bus sustabdytas. Ar tikrai norite išeiti ir grįžti į patalpos ekrano pradžios puslapį?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Taip, išeiti</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Sustabdyti nuotolinį valdymą</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Tinklelio rodinio negalima naudoti, kol aktyvus nuotolinis valdymas.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Norėdami atidaryti tinklelio rodinį, turite nustoti valdyti patalpos ekraną.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Nustoti valdyti</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Bendrinkite failus ir žiniatinklio nuorodas su kitais dalyviais</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vaizdo įrašai</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Nuorodos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Kita</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Pridėti</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Pridedama...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Dar niekas nebendrinta</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Pirmas įkelkite failą arba bendrinkite nuorodą...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Dar nebendrinta jokių vaizdo įrašų</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Įkelkite vaizdo įrašo failą iš kompiuterio...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Dar nebendrinta jokių nuorodų</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Bendrinkite žiniatinklio nuorodą...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Dar nebendrinta kitų failų</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Pirmas bendrinkite dokumentą, PDF, paveikslėlį ir kt...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Atminkite: pasibaigus sesijai visi bendrinami elementai bus pašalinti.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Bendrinti failą</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Bendrinkite failą iš kompiuterio</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Bendrinti nuorodą</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Bendrinkite žiniatinklio nuorodą arba vaizdo įrašą internete</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Bendrinti mediją</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Bendrinkite nuotraukas ir vaizdo įrašus iš įrenginio</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Pristatyti</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Įkeliamas vaizdo įrašas...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Pridedama žiniatinklio nuoroda...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Įkeliamas failas...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Įkėlimo klaida!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Įkelti nepavyko. Bandykite dar kartą</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Įkėlimas atšauktas!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Įkėlimas atšauktas. Bandykite dar kartą</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Įkeliamas failas...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Ar tikrai norite pašalinti šį vaizdo įrašą iš bendrinamų elementų?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Šio veiksmo anuliuoti negalima, elementas bus pašalintas iš visų prisijungusių dalyvių bendrinamų elementų.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Ar tikrai norite pašalinti šią žiniatinklio nuorodą iš bendrinamų elementų?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Ar tikrai norite pašalinti šį failą iš bendrinamų elementų?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumentas</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP failas</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Paveikslėlio failas</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Garso failas</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Tekstinis failas</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF failas</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Atsisiunčiama...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Pasirinkite failą</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 atsisiųstas</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Bendrinti žiniatinklio nuorodą</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Įveskite tinklalapio arba vaizdo įrašo internete adresą.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Ji bus įtraukta į kiekvieno dalyvio bendrinamus elementus.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Įveskite tinkamą žiniatinklio adresą</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Esate pakviesti pristatyti</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Kažkas pakvietė jus bendrinti ekraną patalpos ekrane.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Ką norite daryti?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Esate pakviesti bendrinti</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Kažkas pakvietė jus bendrinti ekraną patalpos ekrane.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Tinklelio rodinys įjungtas</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Keli dalyviai gali bendrinti savo ekranus vienu metu.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Bendrinamas ekranas…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Bendrinate savo ekraną tinklelio rodinyje.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pristabdyti bendrinimą</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Tęsti bendrinimą</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Sustabdyti bendrinimą</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Ekrano bendrinimas pristabdytas…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Jūsų ekranas paslėptas tinklelio rodinyje ir nematomas patalpos ekrane.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Šiuo metu negalima pridėti jūsų failo</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Į sesiją įkeliamas kitas failas. Palaukite, kol įkėlimas baigsis, ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Pasirinkite bendrinamo ekrano kokybę.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Greitesnis, stabilesnis veikimas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Transliacijos kokybė nustatyta į 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aukštesnė kokybė, gali sulėtinti veikimą&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Transliacijos kokybė nustatyta į 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (rekomenduojama)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Įsiminti mano pasirinkimą ir nustatyti kaip numatytąjį</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Našumas</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Nustatykite numatytąją transliacijos kokybę:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Patvirtinti</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Tai galėsite pakeisti vėliau nustatymuose.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Bendrinamas jūsų ekranas...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Jūsų ekranas šiuo metu pristatomas patalpos ekrane</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Laukiama patvirtinimo</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Patvirtinus jūsų ekranas bus rodomas patalpos ekrane</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Ekrano bendrinimas atmestas</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderatorius atsisakė rodyti jūsų ekraną patalpos ekrane.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Bendrinkite ekraną patalpos ekrane.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Ne, ačiū</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Bendrinkite ekraną patalpos ekrano tinklelyje.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Palieskite apskritimą, kad bendrintumėte ekraną</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Palieskite apskritimą, kad sustabdytumėte bendrinimą</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Prieš prisijungdami prie sesijos sustabdykite ekrano bendrinimą.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Palikote sesiją. Sustabdykite ekrano bendrinimą.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Jūs nebepristatote. Sustabdykite ekrano bendrinimą paliesdami apskritimą programoje arba telefono būsenos juostoje.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Keisti kalbą (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Programos kalba bus pakeista į %1. Pritaikykite, kad patvirtintumėte šį pakeitimą.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Kalbos pasirinkimas:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sesija pilna</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Deja, pasiektas didžiausias sesijos dalyvių skaičius. Palaukite, kol atsiras laisva vieta, ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Prisijungimas moderatoriumi nepalaikomas</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Šios sesijos patalpos ekranas nepalaiko prisijungimo moderatoriumi. Atnaujinkite jo programinę įrangą.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Reikia moderatoriaus režimo</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Kad moderuotumėte šią sesiją, įjunkite moderatoriaus režimą patalpos ekrane.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Prisijungimas baigė galioti</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Jūsų prisijungimas baigė galioti. Prisijunkite dar kartą.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nepavyksta prisijungti</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Jungiantis prie jūsų paskyros iškilo problema. Kreipkitės į IT administratorių.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Ryšio problema</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Įvyko netikėta problema. Bandykite dar kartą, o jei problema kartosis, kreipkitės į IT administratorių.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Iškilo problema</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Su paskutiniu jūsų veiksmu iškilo problema. Bandykite dar kartą arba kreipkitės į sistemos administratorių.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderatoriaus režimas įjungtas</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Pastabos išjungtos</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatoriaus režimas įjungtas. Pastabas gali pridėti tik dabartinis pranešėjas ir patalpos ekranas.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Gerai, supratau</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Pristatymas išjungtas</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatoriaus režimas įjungtas. Bendrinamus elementus galima pristatyti tik iš patalpos ekrano.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Tinklelio rodinys aktyvus, todėl šio elemento pristatyti negalima. Norėdami jį pristatyti, pirmiausia išeikite iš tinklelio rodinio.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Mums reikia jūsų leidimo</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Ekrano bendrinimas pristabdytas</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Jūsų ekranas nebus matomas patalpos ekrane, kol nepratęsite bendrinimo.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Prieiga prie vietinio tinklo</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Leiskite prieigą prie vietinio tinklo, kad būtų rasti netoliese esantys ekranai.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Laukiama, kol moderatorius jus įleis</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Laukimo salės režimas įjungtas</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Vaizdo įrašo failas</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Pasirinkite, ką bendrinti</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekranas</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Langas (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Bendrinti garsą</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Paleidžiamas nuotolinis valdymas</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Valdomas ekranas</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Nuotolinis valdymas sustabdytas</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Nuotolinis valdymas sustabdytas patalpos ekrane. Nebegalite nuotoliniu būdu valdyti ekrano.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Nuotolinis valdymas baigtas</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Dėl netikėtos problemos patalpos ekrano nuotolinis valdymas baigėsi.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Nuotolinio valdymo problema</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Gaunant patalpos ekrano vaizdą nuotoliniam valdymui iškilo problema. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Patalpos ekranas transliuojamas</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Patalpos ekranas transliuojamas tiesiogiai. Žiūrėkite transliaciją, jei norite pamatyti iš arčiau, arba prisijunkite prie sesijos, jei atėjote bendrinti savo ekrano.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Žiūrėti transliaciją</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Prisijungti prie sesijos</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Galimi ekranai</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Netoliese radome &lt;b&gt;1&lt;/b&gt; ekraną</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Netoliese rastų ekranų: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Patalpos ekrane rodykite iki %1 dalyvių.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Įjungti moderatoriaus režimą</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Nepavyko prisijungti moderatoriumi. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Kad moderuotumėte šią sesiją, įjunkite moderatoriaus režimą patalpos ekrane.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Kad galėtumėte moderuoti šią sesiją, patalpos ekranui reikia programinės įrangos naujinio.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Kad palaikytų moderatoriaus režimą, patalpos ekranui reikia programinės įrangos naujinio.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Per daug dalyvių</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Sesijos su neribotu dalyvių skaičiumi moderavimas kol kas nepalaikomas.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Pasirinkite regioną</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Pasirinkite savo regioną, kad prisijungtumėte prie tinkamo serverio.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Jungtinės Valstijos ir likęs pasaulis</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Tik Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Bendrinkite savo ekraną</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Prisijunkite prie sesijos, kad bendrintumėte savo ekraną.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Valdykite savo sesiją</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Kvieskite dalyvius bendrinti ir perimkite sesijos valdymą</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijos ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Įveskite patalpos ekrane rodomą ID</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>pvz., Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Įveskite vardą, galite rinktis bet kokį</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Iškilo problema</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Bandant prisijungti iškilo problema.&lt;br&gt;&lt;br&gt;Patikrinkite interneto ryšį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Reikia atnaujinti</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Prieš valdydami sesiją turite atnaujinti patalpos ekraną į naujausią versiją.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Įjungti moderatoriaus režimą</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Prieš valdydami sesiją pirmiausia turite įjungti moderatoriaus režimą.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Patalpos ekrane įjunkite moderatoriaus režimą skiltyje Nustatymai &gt; Sesijų valdymas ir prisijunkite iš naujo.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Nepavyko prisijungti</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Bandant prisijungti iškilo problema. Įsitikinkite, kad ši programa ir patalpos ekranas yra naujausios versijos.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Atnaujinę įsitikinkite, kad skiltyje Nustatymai &gt; Sesijų valdymas įjungtas moderatoriaus režimas, ir prisijunkite iš naujo.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Neriboti ryšiai kol kas nepalaikomi</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Kai įjungti neriboti ryšiai, sesiją galima valdyti tik iš patalpos ekrano.&lt;br/&gt;&lt;br/&gt;Norėdami tęsti, eikite prie patalpos ekrano ir išjunkite neribotus ryšius skiltyje Nustatymai &gt; Sesijų valdymas.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Reikalinga prieiga prie vietinio tinklo</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Norėdami prisijungti, atidarykite nustatymus ir leiskite šiai programai pasiekti vietinį tinklą.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Atidaryti nustatymus</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Ar tikrai norite palikti šią sesiją dabar?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Kol sesija nesibaigė, galite vėl prisijungti naudodami sesijos ID. Prieš išeidami atsisiųskite reikiamus bendrinamus elementus.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Ekrano bendrinimas atmestas</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderatorius nepatvirtino jūsų ekrano bendrinimo</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(jūs)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Sustabdyti bendrinimą</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Šiuo metu niekas nepristato</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Laukiama kvietimo…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Bendrinkite savo ekraną arba pakvieskite bendrinti ką nors kitą…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Savo ekraną galite pristatyti tik pakviesti iš patalpos ekrano.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderatoriaus režimas įjungtas. Savo ekraną galite pristatyti tik pakviesti iš patalpos ekrano.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Kai būsite pasiruošę, galite bendrinti savo ekraną arba valdyti patalpos ekraną.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Palaukite arba pristatykite pirmas...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Svetainės URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Tai neatrodo kaip tinkama žiniatinklio nuoroda. Bandykite dar kartą</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Pridėti nuorodą</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Įjunkite touchback, kad galėtumėte valdyti savo įrenginį iš patalpos ekrano.&lt;br&gt;&lt;b&gt;Pastaba:&lt;/b&gt; šiai funkcijai reikia X11 (Xorg) darbalaukio sesijos; naudojant Wayland patalpos ekranas negali valdyti šio kompiuterio.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Šioje darbalaukio sesijoje jūsų ekrano užfiksuoti negalima. Kad jį bendrintumėte, atsijunkite ir prisijungimo ekrane pasirinkite X11 (Xorg) sesiją.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Patalpos ekrano tapatybė pasikeitė</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Patalpos ekranas adresu %1 pateikia kitą sertifikatą nei anksčiau. Taip nutinka, kai ekranas buvo atkurtas ar įdiegtas iš naujo arba kai jo adresą dabar turi kitas ekranas, tačiau tai taip pat gali reikšti, kad kažkas perima ryšį. Prisijunkite tik tada, jei pasitikite šiuo ekranu.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Ankstesnis kontrolinis kodas (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Naujas kontrolinis kodas (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Pasitikėti ir prisijungti</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prisijungimas</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Pašalinti: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Rodyti tinklelyje dideliu dydžiu: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Rodyti tinklelyje įprastu dydžiu: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Juodas rašiklis</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Raudonas rašiklis</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Mėlynas rašiklis</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Žalias rašiklis</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Geltonas rašiklis</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Peršokti atgal</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Sustabdyti vaizdo įrašą</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Leisti vaizdo įrašą</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pristabdyti vaizdo įrašą</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Peršokti pirmyn</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pradžia</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Programos</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reikia paleisti iš naujo</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Nepavyko užbaigti paskutinio skambučio. Norėdami prisijungti prie susitikimo, paleiskite %1 iš naujo.</translation>
    </message>
</context>
</TS>
