<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Forlat økta</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Er du sikker på at du vil forlate denne økta?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Det har oppstått eit problem!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Det oppstod ein feil i signaleringstenesta, så det kunne ikkje opprettast samband med mottakaren. Prøv igjen seinare.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Bli med i ei økt</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Skriv inn møte-ID-en som blir vist på skjermen i rommet, for å bli med i økta.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Bli med som moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Skriv inn møte-ID-en som blir vist på skjermen i rommet, for å moderere økta.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Koplar til som:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Møte-ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Skriv inn møte-ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Namnet ditt</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Skriv inn namnet ditt</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Namnet ditt blir vist for dei andre deltakarane.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Namnet ditt blir vist for deltakarane i økta.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kopla til</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Koplar til...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Er du lærar?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logg på med Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Logg på som lærar</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Skriv inn ein gyldig møte-ID</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Skriv inn eit namn på 1 til 16 teikn</translation>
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
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Treng du hjelp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Ei løysing frå &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Økt</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltakarar</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delte element</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penn</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelêr</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Ingen presenterer for augneblinken</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Ingen presenterer for augneblinken. Du kan dele skjermen din eller fjernstyre skjermen i rommet.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Ver den første til å dele skjermen</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Du modererer denne økta</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Du kan fjernstyre skjermen i rommet</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Del skjermen min</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Inviter ein deltakar</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Ventar på %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Ventar på at deltakaren deler skjermen sin eller presenterer ein video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Møte-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video blir presentert...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Denne videoen blir no vist på skjermen i rommet</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Nettlenkje blir presentert...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Denne nettlenkja blir no vist på skjermen i rommet</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Skjerm blir presentert...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Skjermen til %1 blir no vist på skjermen i rommet</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Klar til avspeling</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Spelar av...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stopp presentasjonen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Rutenettvising er aktiv</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Fleire deltakarar kan dele skjermane sine på skjermen i rommet samtidig.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Er du sikker på at du vil fjerne alle merknadene?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dette kan ikkje angrast, merknadene til alle deltakarane blir fjerna</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Lyd og video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Strøyming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Demp datamaskina mi under deling</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Lyden frå datamaskina blir berre spela av på skjermen i rommet medan du deler.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-styring</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Høg biletfrekvens</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Del skjermen med høgare biletfrekvens for jamnare video.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Dette brukar meir bandbreidd og prosessorkraft.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Set opp proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Lyd og video</translation>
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
        <translation>Høgtalarar</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Strøymekvalitet</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vel strøymekvalitet:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Oppdag proxyinnstillingar automatisk</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Bruk skript for automatisk konfigurasjon</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Konfigurer proxy manuelt</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Skriptadresse</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxytype</translation>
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
        <translation>Vertsadresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Viss proxyen krev passord:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ufullstendige proxyopplysingar</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Skriv inn adressa til skriptet for automatisk konfigurasjon.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Når du konfigurerer ein proxy manuelt, må «Vertsadresse» og «Port» fyllast ut. Skriv inn proxyopplysingane og prøv igjen.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Når du konfigurerer ein proxy manuelt, må du skrive inn brukarnamn og passord. Kontroller og prøv igjen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Feiltype: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagra</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxyen er sett.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Proxyinnstillingane kunne ikkje takast i bruk. Kontroller dei og prøv igjen.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Ein ny versjon er tilgjengeleg</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) er no tilgjengeleg – du har %5 (%3 %4) installert.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vil du laste han ned no?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Dette tek berre eit minutt...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Last ned oppdatering</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Minn meg på det seinare</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Lastar ned oppdatering...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengeleg</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Det finst ei oppdatering for den frittståande %1-klienten. Gå til %2 for å hente den nyaste versjonen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hald fram</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Peikar</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENY</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Forlèt økta...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Avslutt %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Er du sikker på at du vil forlate denne økta og avslutte %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Forlat økta</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 presenterer</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Nokon andre presenterer no. Klikk på «Bli presentatør» viss du vil ta over og dele skjermen din på skjermen i rommet.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Bli presentatør</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Kva vil du presentere?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Presenter bilete</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Nokon andre presenterer no. Vil du ta over og presentere på skjermen i rommet?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutenettvising</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Avslutt rutenettvising</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Lagt til i rutenettet</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Merk: Når du inviterer nokon til å dele, blir alt som er aktivt på skjermen i rommet, avslutta.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Inviter ein deltakar til å dele skjermen sin.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Vis opptil %1 deltakarar på skjermen i rommet samtidig.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Stadfest tilkoplinga</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Du må stadfeste tilkoplinga på skjermen i rommet før du kan styre denne økta.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Set deg sjølv som moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>For å styre denne økta må du setje deg sjølv som moderator på skjermen i rommet.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Du)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Fjern deltakar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Er du sikker på at du vil fjerne %1 frå økta?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, fjern</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Viss du avsluttar rutenettvisinga, stoppar delinga for alle deltakarar som deler skjermen no. Er du sikker på at du vil avslutte og gå tilbake til startsida på skjermen i rommet?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, avslutt</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stopp fjernstyring</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Rutenettvising kan ikkje brukast medan fjernstyring er aktiv.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>For å opne rutenettvising må du slutte å styre skjermen i rommet.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Slutt å styre</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Del filer og nettlenkjer med andre deltakarar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoar</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Lenkjer</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anna</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Legg til</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Legg til...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Ingenting er delt enno</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Ver den første til å laste opp ei fil eller dele ei lenkje...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Ingen videoar er delte enno</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Last opp ei videofil frå datamaskina...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Ingen lenkjer er delte enno</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Del ei nettlenkje...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Ingen andre filer er delte enno</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Ver den første til å dele eit dokument, ein PDF, eit bilete osb...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Merk at alle delte element blir fjerna når økta blir avslutta.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Del ei fil</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Del ei fil frå datamaskina</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Del ei lenkje</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Del ei nettlenkje eller ein nettvideo</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Del medium</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Del bilete og videoar frå eininga</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Lastar opp video...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Legg til nettlenkje...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Lastar opp fil...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Opplastingsfeil!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Opplastinga mislukkast. Prøv igjen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Opplastinga vart avbroten!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Opplastinga vart avbroten. Prøv igjen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fil blir lasta opp...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne videoen frå dei delte elementa?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dette kan ikkje angrast, og elementet blir fjerna frå dei delte elementa hos alle tilkopla deltakarar.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne nettlenkja frå dei delte elementa?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne fila frå dei delte elementa?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-fil</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Biletfil</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Lydfil</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Tekstfil</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-fil</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Lastar ned...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vel ei fil</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 er lasta ned</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Del ei nettlenkje</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Skriv inn adressa til ei nettside eller ein nettvideo.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Ho blir lagd til dei delte elementa til alle deltakarane.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Skriv inn ei gyldig nettadresse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Du er invitert til å presentere</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Nokon har invitert deg til å dele skjermen din på skjermen i rommet.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Kva vil du gjere?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Du er invitert til å dele</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Nokon har invitert deg til å dele skjermen din på skjermen i rommet.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rutenettvising er slått på</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Fleire deltakarar kan dele skjermen sin samtidig.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Deler skjermen…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Du deler skjermen din i rutenettvising.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Set deling på pause</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Hald fram med deling</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Stopp deling</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Skjermdeling er sett på pause…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Skjermen din er gøymd i rutenettvisinga og blir ikkje vist på skjermen i rommet.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Fila kan ikkje leggjast til no</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Ei anna fil blir lasta opp til økta. Vent til opplastinga er ferdig, og prøv igjen.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Vel kvaliteten på skjermen du deler.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Hald fram</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Raskare og meir stabil yting&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Strøymekvaliteten er sett til 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Høgare kvalitet, kan gjere ytinga dårlegare&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Strøymekvaliteten er sett til 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (tilrådd)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Hugs valet mitt og bruk det som standard</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Yting</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Vel standard strøymekvalitet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Stadfest</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Du kan endre dette seinare i innstillingane.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Deler skjermen din...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Skjermen din blir no presentert på skjermen i rommet</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Ventar på godkjenning</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Når han er godkjend, blir skjermen din vist på skjermen i rommet</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Skjermdeling avslått</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderatoren avslo å vise skjermen din på skjermen i rommet.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Del skjermen din på skjermen i rommet.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nei takk</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Del skjermen din i rutenettet på skjermen i rommet.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Trykk på sirkelen for å dele skjermen</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Trykk på sirkelen for å stoppe delinga</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Stopp skjermdelinga før du blir med i ei økt.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Du har forlate økta. Stopp skjermdelinga.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Du presenterer ikkje lenger. Stopp skjermdelinga ved å trykkje på sirkelen i appen eller i statuslinja på telefonen.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Byt språk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Språket i appen blir sett til %1. Bruk endringa for å stadfeste henne.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Språkval:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Økta er full</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Maksimalt tal på deltakarar i økta er dessverre nådd. Vent til ein plass blir ledig, og prøv igjen.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Pålogging som moderator er ikkje støtta</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Skjermen i rommet støttar ikkje pålogging som moderator i denne økta. Oppdater programvara på han.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderatormodus er påkravd</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Slå på moderatormodus på skjermen i rommet for å moderere denne økta.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Påloggingen har gått ut</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Påloggingen din har gått ut. Logg på igjen.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kan ikkje logge på</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Det oppstod eit problem under pålogging på kontoen din. Kontakt IT-administratoren din.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Tilkoplingsproblem</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Det oppstod eit uventa problem. Prøv igjen, og kontakt IT-administratoren din viss problemet held fram.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Det oppstod eit problem</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Det oppstod eit problem med den siste handlinga di. Prøv igjen eller kontakt systemadministratoren din.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderatormodus er slått på</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Merknader er slått av</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatormodus er slått på. Merknader kan berre leggjast til av gjeldande presentatør og på skjermen i rommet.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, skjønar</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentasjon er slått av</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatormodus er slått på. Delte element kan berre presenterast frå skjermen i rommet.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Rutenettvising er aktiv, så dette elementet kan ikkje presenterast. Viss du vil presentere det, må du først avslutte rutenettvisinga.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vi treng løyvet ditt</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Skjermdeling er sett på pause</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Skjermen din blir ikkje vist på skjermen i rommet før du held fram.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Tilgang til lokalt nettverk</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Gi tilgang til det lokale nettverket for å finne skjermar i nærleiken.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillat</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Ventar på at moderatoren slepper deg inn</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Lobbymodus er slått på</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videofil</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vel kva du vil dele</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Heile skjermen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skjerm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Vindauge (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Del lyd</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Startar fjernstyring</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Styrer skjermen</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Fjernstyring stoppa</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Fjernstyringa er stoppa på skjermen i rommet. Du kan ikkje lenger fjernstyre skjermen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fjernstyring avslutta</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Eit uventa problem avslutta fjernstyringa av skjermen i rommet.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem med fjernstyring</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Det oppstod eit problem under henting av biletet frå skjermen i rommet for fjernstyring. Prøv igjen.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Skjermen i rommet blir kringkasta</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Skjermen i rommet blir send direkte. Sjå sendinga viss du treng å sjå nærare, eller bli med i økta viss du er her for å dele skjermen din.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Sjå sendinga</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Bli med i økta</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Tilgjengelege skjermar</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Vi fann &lt;b&gt;1&lt;/b&gt; skjerm i nærleiken</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Vi fann &lt;b&gt;%1&lt;/b&gt; skjermar i nærleiken</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bli med</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Vis opptil %1 deltakarar på skjermen i rommet.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Slå på moderatormodus</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Kunne ikkje kople til som moderator. Prøv igjen.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Slå på moderatormodus på skjermen i rommet for å moderere denne økta.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Skjermen i rommet treng ei programvareoppdatering før du kan moderere denne økta.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Skjermen i rommet treng ei programvareoppdatering for å støtte moderatormodus.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>For mange deltakarar</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Moderering av ei økt med ubegrensa tal på deltakarar er ikkje støtta enno.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vel region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vel regionen din for å kople til rett tenar.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA og resten av verda</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Berre Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Hald fram</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Del skjermen din</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Kople til økta for å dele skjermen din.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Styr økta di</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Inviter deltakarar til å dele, og ta kontroll over økta di</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Skriv inn ID-en som blir vist på skjermen i rommet</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>t.d. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Skriv inn eit namn, kva som helst</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Det har oppstått eit problem</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Det oppstod eit problem under tilkoplinga.&lt;br&gt;&lt;br&gt;Kontroller internettsambandet og prøv igjen.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Oppdatering er påkravd</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Før du kan styre ei økt, må du oppdatere skjermen i rommet til nyaste versjon.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Slå på moderatormodus</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Før du kan styre økta, må du først slå på moderatormodus.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Gå til skjermen i rommet, slå på moderatormodus under Innstillingar &gt; Øktadministrasjon, og kople til på nytt.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Tilkoplinga mislukkast</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Det oppstod eit problem under tilkoplinga. Sjå til at denne appen og skjermen i rommet har nyaste versjon.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Etter oppdateringa må du sjå til at moderatormodus er slått på under Innstillingar &gt; Øktadministrasjon, og kople til på nytt.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Ubegrensa tilkoplingar er ikkje støtta enno</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Når ubegrensa tilkoplingar er slått på, kan økta berre styrast frå skjermen i rommet.&lt;br/&gt;&lt;br/&gt;For å halde fram går du til skjermen i rommet og slår av ubegrensa tilkoplingar under Innstillingar &gt; Øktadministrasjon.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Tilgang til lokalt nettverk er påkravd</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>For å kople til opnar du innstillingane og gir denne appen tilgang til det lokale nettverket.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Opne innstillingar</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Er du sikker på at du vil forlate denne økta no?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Du kan bli med igjen med økt-ID-en til økta er avslutta. Last ned dei delte elementa du treng, før du går.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Skjermdeling avvist</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Skjermdelinga di vart ikkje godkjend av moderatoren</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(du)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stopp deling</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ingen presenterer akkurat no</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Ventar på invitasjon…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Del skjermen din eller inviter nokon andre til å dele…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Du kan berre presentere skjermen din når du blir invitert frå skjermen i rommet.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderatormodus er slått på. Du kan berre presentere skjermen din når du blir invitert frå skjermen i rommet.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Når du er klar, kan du dele skjermen din eller styre skjermen i rommet.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vent litt, eller ver den første til å presentere...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Nettstad-URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Dette ser ikkje ut som ei gyldig nettlenkje. Prøv igjen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Legg til lenkje</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Slå på touchback slik at du kan styre eininga di frå skjermen i rommet.&lt;br&gt;&lt;b&gt;Merk:&lt;/b&gt; Denne funksjonen krev ei skrivebordsøkt på X11 (Xorg); under Wayland kan ikkje skjermen i rommet styre denne datamaskina.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Skjermen din kan ikkje takast opp i denne skrivebordsøkta. For å dele han må du logge ut og velje ei økt på X11 (Xorg) på innloggingsskjermen.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Identiteten til skjermen i rommet er endra</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Skjermen i rommet på %1 viser eit anna sertifikat enn det han viste før. Dette skjer når skjermen er tilbakestilt eller installert på nytt, eller når ein annan skjerm no har adressa hans, men det kan òg tyde på at nokon avlyttar tilkoplinga. Kopl til berre om du stolar på denne skjermen.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Førre fingeravtrykk (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nytt fingeravtrykk (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Stol på og kopl til</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logg på</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Fjern %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Vis %1 stort i rutenettet</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Vis %1 i normal storleik i rutenettet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logg ut</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Svart penn</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Raud penn</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blå penn</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Grøn penn</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Gul penn</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Hopp tilbake</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Stopp videoen</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Spel av videoen</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Set videoen på pause</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Hopp framover</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Appar</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Omstart krevst</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Den siste samtalen kunne ikkje lukkast. Start %1 på nytt for å bli med i eit møte.</translation>
    </message>
</context>
</TS>
