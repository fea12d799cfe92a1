<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Părăsește sesiunea</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Sigur vrei să părăsești această sesiune?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Părăsește</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>A apărut o problemă!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>A apărut o eroare la serviciul de semnalizare, așa că nu s-a putut realiza conexiunea cu receptorul. Încearcă din nou mai târziu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Alătură-te unei sesiuni</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Introdu ID-ul întâlnirii afișat pe ecranul sălii pentru a te alătura sesiunii.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Alătură-te ca moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Introdu ID-ul întâlnirii afișat pe ecranul sălii pentru a modera sesiunea.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Conectare ca:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID întâlnire</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Introdu ID-ul întâlnirii</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Numele tău</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Introdu-ți numele</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Numele tău este afișat celorlalți participanți.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Numele tău este afișat participanților la sesiune.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Alătură-te</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Se conectează...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Ești profesor?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Conectează-te cu Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Conectează-te ca profesor</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Introdu un ID de întâlnire valid</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Introdu un nume de 1 până la 16 caractere</translation>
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
        <translation>Setări</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Ai nevoie de ajutor?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>O soluție &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesiune</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participanți</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elemente partajate</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stilou</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captură</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Nimeni nu prezintă în acest moment</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Nimeni nu prezintă în acest moment. Poți să îți partajezi ecranul sau să controlezi de la distanță ecranul sălii.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Fii primul care își partajează ecranul</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Moderezi această sesiune</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Poți controla de la distanță ecranul sălii</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Partajează-mi ecranul</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Invită un participant</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control de la distanță</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Se așteaptă: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Se așteaptă ca participantul să își partajeze ecranul sau să prezinte un videoclip.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID întâlnire: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Se prezintă un videoclip...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Acest videoclip este afișat acum pe ecranul sălii</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Se prezintă un link web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Acest link web este afișat acum pe ecranul sălii</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Se prezintă un ecran...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Ecranul lui %1 este afișat acum pe ecranul sălii</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Gata de redare</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Se redă...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Oprește prezentarea</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Vizualizarea în grilă este activă</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Mai mulți participanți își pot partaja simultan ecranele pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Sigur vrei să ștergi toate adnotările?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Acțiunea nu poate fi anulată, adnotările tuturor participanților vor fi eliminate</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio și video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Dezactivează sunetul computerului în timpul partajării</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Sunetul computerului este redat doar pe ecranul sălii cât timp partajezi.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Control touchback</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Rată mare de cadre</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Partajează ecranul la o rată de cadre mai mare pentru un videoclip mai fluid.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Aceasta folosește mai multă lățime de bandă și putere de procesare.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Setează proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Audio și video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cameră</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfon</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Difuzoare</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Calitatea streamingului</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Selectează calitatea streamingului:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Fără proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Detectează automat setările proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Folosește script de configurare automată</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configurează manual proxy-ul</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Adresa scriptului</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tip proxy</translation>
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
        <translation>Adresa gazdei</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Dacă proxy-ul necesită o parolă:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Parametri proxy incompleți</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Introdu adresa scriptului de configurare automată.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>La configurarea manuală a unui proxy, câmpurile „Adresa gazdei” și „Port” sunt obligatorii. Introdu detaliile proxy-ului și încearcă din nou.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>La configurarea manuală a unui proxy, asigură-te că ai introdus numele de utilizator și parola. Verifică și încearcă din nou.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tip de eroare: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxy-ul a fost setat cu succes.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Setările proxy nu au putut fi aplicate. Verifică-le și încearcă din nou.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Este disponibilă o versiune nouă</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) este acum disponibil – ai instalată versiunea %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vrei să o descarci acum?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Durează doar un minut...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Descarcă actualizarea</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Amintește-mi mai târziu</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Se descarcă actualizarea...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 din %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Este disponibilă o actualizare pentru clientul independent %1. Vizitează %2 pentru a obține cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENIU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Se părăsește sesiunea...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Ieși din %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Sigur vrei să părăsești această sesiune și să ieși din %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Ieși din sesiune</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezintă</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Altcineva prezintă acum. Dă clic pe „Devino prezentator” dacă vrei să preiei controlul și să îți partajezi ecranul pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Devino prezentator</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Ce vrei să prezinți?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Prezintă fotografii</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Altcineva prezintă acum. Vrei să preiei și să prezinți pe ecranul sălii?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vizualizare în grilă</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Ieși din vizualizarea în grilă</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Adăugat în grilă</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Notă: când inviți pe cineva să partajeze, tot ce este activ pe ecranul sălii se va încheia.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invită un participant să își partajeze ecranul.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Vezi până la %1 participanți simultan pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirmă conexiunea</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Trebuie să confirmi conexiunea pe ecranul sălii înainte de a putea controla această sesiune.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Setează-te ca moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Pentru a controla această sesiune, setează-te ca moderator pe ecranul sălii.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Tu)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partajează</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajează</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invită</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Elimină participantul</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Sigur vrei să îl elimini pe %1 din sesiune?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Da, elimină</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ieșirea din vizualizarea în grilă va opri partajarea ecranelor tuturor participanților. Sigur vrei să ieși și să revii la pagina de start a ecranului sălii?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Da, ieși</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Oprește controlul de la distanță</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Vizualizarea în grilă nu poate fi folosită cât timp controlul de la distanță este activ.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Pentru a deschide vizualizarea în grilă, trebuie să nu mai controlezi ecranul sălii.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Oprește controlul</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Partajează fișiere și linkuri web cu ceilalți participanți</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoclipuri</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linkuri</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adaugă</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Se adaugă...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Nu s-a partajat încă nimic</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Fii primul care încarcă un fișier sau partajează un link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Nu s-au partajat încă videoclipuri</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Încarcă un fișier video de pe computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Nu s-au partajat încă linkuri</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Partajează un link web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Nu s-au partajat încă alte fișiere</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Fii primul care partajează un document, un PDF, o imagine etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Reține: toate elementele partajate vor fi eliminate la încheierea sesiunii.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partajează un fișier</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Partajează un fișier de pe computer</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Partajează un link</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Partajează un link web sau un videoclip web</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Partajează conținut media</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Partajează fotografii și videoclipuri de pe dispozitiv</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezintă</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Se încarcă videoclipul...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Se adaugă linkul web...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Se încarcă fișierul...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Eroare la încărcare!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Încărcarea a eșuat. Încearcă din nou</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Încearcă din nou</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Încărcare anulată!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Încărcarea a fost anulată. Încearcă din nou</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Se încarcă fișierul...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Sigur vrei să elimini acest videoclip din elementele partajate?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Acțiunea nu poate fi anulată, iar elementul va fi eliminat din elementele partajate ale tuturor participanților conectați.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Sigur vrei să elimini acest link web din elementele partajate?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Sigur vrei să elimini acest fișier din elementele partajate?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Fișier ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fișier imagine</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fișier audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Fișier text</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Fișier PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Se descarcă...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Alege un fișier</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 descărcat</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Partajează un link web</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Introdu adresa unei pagini web sau a unui videoclip web.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Este adăugat la elementele partajate ale fiecărui participant.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Introdu o adresă web validă</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Ai fost invitat să prezinți</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Cineva te-a invitat să îți partajezi ecranul pe ecranul sălii.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Ce vrei să faci?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Ai fost invitat să partajezi</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Cineva te-a invitat să îți partajezi ecranul pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Vizualizarea în grilă a fost activată</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Mai mulți participanți își pot partaja ecranul în același timp.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Se partajează ecranul…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Îți partajezi ecranul în vizualizarea în grilă.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Întrerupe partajarea</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Reia partajarea</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Oprește partajarea</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Partajarea ecranului este întreruptă…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ecranul tău este ascuns în vizualizarea în grilă și nu se vede pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Fișierul nu poate fi adăugat acum</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Se încarcă deja un alt fișier în sesiune. Așteaptă finalizarea încărcării și încearcă din nou.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Alege calitatea ecranului pe care îl partajezi.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Performanță mai rapidă și mai stabilă&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Calitatea streamingului este setată la 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Calitate superioară, poate încetini performanța&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Calitatea streamingului este setată la 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (recomandat)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Reține alegerea mea și setează-o ca implicită</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performanță</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Setează calitatea implicită a streamingului:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmă</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Poți modifica acest lucru mai târziu din setări.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Se partajează ecranul...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Ecranul tău este prezentat acum pe ecranul sălii</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Se așteaptă aprobarea</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>După aprobare, ecranul tău va fi afișat pe ecranul sălii</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Partajarea ecranului a fost refuzată</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderatorul a refuzat afișarea ecranului tău pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Partajează-ți ecranul pe ecranul sălii.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nu, mulțumesc</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Partajează-ți ecranul în grila de pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Atinge cercul pentru a partaja ecranul</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Atinge cercul pentru a opri partajarea</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Oprește partajarea ecranului înainte de a te alătura unei sesiuni.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Ai părăsit sesiunea. Oprește partajarea ecranului.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Nu mai prezinți. Oprește partajarea ecranului atingând cercul din aplicație sau din bara de stare a telefonului.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Schimbă limba (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Limba aplicației va fi setată la %1. Aplică pentru a confirma această modificare.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selectarea limbii:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sesiune completă</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Ne pare rău, s-a atins numărul maxim de participanți la sesiune. Așteaptă să se elibereze un loc și încearcă din nou.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Conectarea ca moderator nu este acceptată</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Ecranul sălii din această sesiune nu acceptă conectarea ca moderator. Actualizează-i software-ul.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Este necesar modul moderator</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Pentru a modera această sesiune, activează modul moderator pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Conectarea a expirat</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Conectarea ta a expirat. Conectează-te din nou.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nu te poți conecta</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>A apărut o problemă la conectarea la contul tău. Contactează administratorul IT.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problemă de conexiune</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>A apărut o problemă neașteptată. Încearcă din nou, iar dacă problema persistă, contactează administratorul IT.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>A apărut o problemă</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>A apărut o problemă la ultima ta acțiune. Încearcă din nou sau contactează administratorul de sistem.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Modul moderator este activat</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Adnotări dezactivate</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Modul moderator este activat. Adnotările pot fi adăugate doar de prezentatorul curent și de pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, am înțeles</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Prezentare dezactivată</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Modul moderator este activat. Elementele partajate pot fi prezentate doar de pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Vizualizarea în grilă este activă, așa că prezentarea acestui element este dezactivată. Pentru a-l prezenta, trebuie mai întâi să ieși din vizualizarea în grilă.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Avem nevoie de permisiunea ta</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Partajarea ecranului este întreruptă</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Ecranul tău nu se vede pe ecranul sălii până nu reiei partajarea.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Acces la rețeaua locală</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Permite accesul la rețeaua locală pentru a găsi ecranele din apropiere.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permite</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Se așteaptă ca moderatorul să te lase să intri</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Modul sală de așteptare este activat</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Fișier video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Alege ce să partajezi</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Tot ecranul</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Fereastră (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Partajează sunetul</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Se pornește controlul de la distanță</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Se controlează ecranul</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Control de la distanță oprit</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Controlul de la distanță a fost oprit pe ecranul sălii. Nu mai poți controla ecranul de la distanță.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Control de la distanță încheiat</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>O problemă neașteptată a încheiat controlul de la distanță al ecranului sălii.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problemă la controlul de la distanță</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>A apărut o problemă la preluarea imaginii ecranului sălii pentru controlul de la distanță. Încearcă din nou.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Se transmite ecranul sălii</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Ecranul sălii este transmis în direct. Urmărește transmisiunea dacă vrei să vezi mai de aproape sau alătură-te sesiunii dacă ai venit să îți partajezi ecranul.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Urmărește transmisiunea</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Alătură-te sesiunii</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Ecrane disponibile</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Am găsit &lt;b&gt;1&lt;/b&gt; ecran în apropiere</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Ecrane găsite în apropiere: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Alătură-te</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Vezi până la %1 participanți pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Activează modul moderator</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Nu s-a putut realiza conectarea ca moderator. Încearcă din nou.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Activează modul moderator pe ecranul sălii pentru a modera această sesiune.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Ecranul sălii are nevoie de o actualizare de software înainte de a putea modera această sesiune.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Ecranul sălii are nevoie de o actualizare de software pentru a accepta modul moderator.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Prea mulți participanți</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Moderarea unei sesiuni cu un număr nelimitat de participanți nu este încă acceptată.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Selectează regiunea</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Alege-ți regiunea pentru a te conecta la serverul corect.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Statele Unite și restul lumii</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Doar Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Partajează-ți ecranul</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Alătură-te sesiunii pentru a-ți partaja ecranul.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controlează-ți sesiunea</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invită participanți să partajeze și preia controlul sesiunii</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Introdu ID-ul afișat pe ecranul sălii</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>de ex. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Introdu un nume, poate fi orice</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>A apărut o problemă</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>A apărut o problemă la încercarea de conectare.&lt;br&gt;&lt;br&gt;Verifică conexiunea la internet și încearcă din nou.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Actualizare necesară</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Înainte de a putea controla o sesiune, trebuie să actualizezi ecranul sălii la cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Activează modul moderator</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Înainte de a putea controla sesiunea, trebuie mai întâi să activezi modul moderator.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Pe ecranul sălii, activează modul moderator din Setări &gt; Gestionarea sesiunilor, apoi conectează-te din nou.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Conectare eșuată</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>A apărut o problemă la încercarea de conectare. Asigură-te că această aplicație și ecranul sălii au cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>După actualizare, asigură-te că modul moderator este activat în Setări &gt; Gestionarea sesiunilor, apoi conectează-te din nou.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Conexiunile nelimitate nu sunt încă acceptate</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Cu conexiunile nelimitate activate, sesiunea poate fi controlată doar de pe ecranul sălii.&lt;br/&gt;&lt;br/&gt;Pentru a continua, mergi la ecranul sălii și dezactivează conexiunile nelimitate din Setări &gt; Gestionarea sesiunilor.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Este necesar accesul la rețeaua locală</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Pentru a te conecta, deschide setările și permite accesul la rețeaua locală pentru această aplicație.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Deschide setările</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Sigur vrei să părăsești acum această sesiune?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Poți reveni folosind ID-ul sesiunii până la încheierea sesiunii. Descarcă elementele partajate de care ai nevoie înainte de a pleca.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Partajarea ecranului a fost respinsă</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderatorul nu a aprobat partajarea ecranului tău</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(tu)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Oprește partajarea</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Nimeni nu prezintă acum</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Se așteaptă invitația…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Partajează-ți ecranul sau invită pe altcineva să partajeze…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Îți poți prezenta ecranul doar când ești invitat de pe ecranul sălii.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Modul moderator este activat. Îți poți prezenta ecranul doar când ești invitat de pe ecranul sălii.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Când ești gata, poți să îți partajezi ecranul sau să controlezi ecranul sălii.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Așteaptă puțin sau fii primul care prezintă...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL-ul site-ului</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Acesta nu pare un link web valid. Încearcă din nou</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Adaugă linkul</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Activează touchback pentru a-ți putea controla dispozitivul de pe ecranul sălii.&lt;br&gt;&lt;b&gt;Notă:&lt;/b&gt; această funcție necesită o sesiune desktop pe X11 (Xorg); în Wayland, ecranul sălii nu poate controla acest computer.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Ecranul tău nu poate fi capturat în această sesiune desktop. Pentru a-l partaja, deconectează-te și alege o sesiune pe X11 (Xorg) în ecranul de autentificare.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Identitatea ecranului din sală s-a schimbat</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Ecranul din sală de la adresa %1 prezintă un alt certificat decât cel prezentat anterior. Acest lucru se întâmplă când ecranul a fost resetat sau reinstalat ori când un alt ecran are acum adresa lui, dar poate însemna și că cineva interceptează conexiunea. Conectează-te doar dacă ai încredere în acest ecran.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Amprenta anterioară (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Amprenta nouă (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Acordă încredere și conectează-te</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Elimină %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Afișează %1 mare în grilă</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Afișează %1 la dimensiune normală în grilă</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Deconectează-te</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Stilou negru</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Stilou roșu</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Stilou albastru</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Stilou verde</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Stilou galben</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Salt înapoi</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Oprește videoclipul</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Redă videoclipul</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Întrerupe videoclipul</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Salt înainte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicații</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Este necesară repornirea</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Ultimul apel nu a putut fi închis. Reporniți %1 pentru a vă alătura unei întâlniri.</translation>
    </message>
</context>
</TS>
