<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Forlat økten</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Er du sikker på at du vil forlate denne økten?</translation>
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
        <translation>Det har oppstått et problem!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Det oppstod en feil i signaleringstjenesten, så det kunne ikke opprettes forbindelse med mottakeren. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Bli med i en økt</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Skriv inn møte-ID-en som vises på rommets skjerm, for å bli med i økten.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Bli med som moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Skriv inn møte-ID-en som vises på rommets skjerm, for å moderere økten.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Kobler til som:</translation>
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
        <translation>Navnet ditt</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Skriv inn navnet ditt</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Navnet ditt vises for de andre deltakerne.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Navnet ditt vises for deltakerne i økten.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Er du lærer?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logg på med Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Logg på som lærer</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Skriv inn en gyldig møte-ID</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Skriv inn et navn på 1 til 16 tegn</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Trenger du hjelp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>En løsning fra &lt;b&gt;Orvanta&lt;/b&gt;</translation>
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
        <translation>Deltakere</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delte elementer</translation>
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
        <translation>Viskelær</translation>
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
        <translation>Ingen presenterer for øyeblikket</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Ingen presenterer for øyeblikket. Du kan dele skjermen din eller fjernstyre rommets skjerm.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Bli den første til å dele skjermen</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Du modererer denne økten</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Du kan fjernstyre rommets skjerm</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Del skjermen min</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Inviter en deltaker</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Venter på %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Venter på at deltakeren deler skjermen sin eller presenterer en video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Møte-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video presenteres...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Denne videoen vises nå på rommets skjerm</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Nettlenke presenteres...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Denne nettlenken vises nå på rommets skjerm</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Skjerm presenteres...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Skjermen til %1 vises nå på rommets skjerm</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Klar til avspilling</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Spiller av...</translation>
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
        <translation>Rutenettvisning er aktiv</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Flere deltakere kan dele skjermene sine på rommets skjerm samtidig.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Er du sikker på at du vil fjerne alle merknadene?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dette kan ikke angres, merknadene til alle deltakerne blir fjernet</translation>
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
        <translation>Strømming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Demp datamaskinen min under deling</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Lyden fra datamaskinen spilles bare av på rommets skjerm mens du deler.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-styring</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Høy bildefrekvens</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Del skjermen med høyere bildefrekvens for jevnere video.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Dette bruker mer båndbredde og prosessorkraft.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Angi proxy</translation>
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
        <translation>Høyttalere</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Strømmekvalitet</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Velg strømmekvalitet:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Oppdag proxyinnstillinger automatisk</translation>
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
        <translation>Hvis proxyen krever passord:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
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
        <translation>Ufullstendige proxyopplysninger</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Skriv inn adressen til skriptet for automatisk konfigurasjon.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Når du konfigurerer en proxy manuelt, må «Vertsadresse» og «Port» fylles ut. Skriv inn proxyopplysningene og prøv igjen.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Når du konfigurerer en proxy manuelt, må du skrive inn brukernavn og passord. Kontroller og prøv igjen.</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxyen er angitt.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Proxyinnstillingene kunne ikke tas i bruk. Kontroller dem og prøv igjen.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny versjon er tilgjengelig</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) er nå tilgjengelig – du har %5 (%3 %4) installert.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vil du laste den ned nå?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Dette tar bare et minutt...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Last ned oppdatering</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Påminn meg senere</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Laster ned oppdatering...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Det finnes en oppdatering for den frittstående %1-klienten. Gå til %2 for å hente den nyeste versjonen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsett</translation>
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
        <translation>Markør</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENY</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Forlater økten...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Avslutt %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Er du sikker på at du vil forlate denne økten og avslutte %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Forlat økten</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 presenterer</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Noen andre presenterer nå. Klikk på «Bli presentatør» hvis du vil ta over og dele skjermen din på rommets skjerm.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Bli presentatør</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Hva vil du presentere?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Presenter bilder</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Noen andre presenterer nå. Vil du ta over og presentere på rommets skjerm?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutenettvisning</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Avslutt rutenettvisning</translation>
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
        <translation>Merk: Når du inviterer noen til å dele, avsluttes alt som er aktivt på rommets skjerm.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Inviter en deltaker til å dele skjermen sin.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Vis opptil %1 deltakere på rommets skjerm samtidig.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bekreft tilkoblingen</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Du må bekrefte tilkoblingen på rommets skjerm før du kan styre denne økten.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Angi deg selv som moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>For å styre denne økten må du angi deg selv som moderator på rommets skjerm.</translation>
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
        <translation>Fjern deltaker</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Er du sikker på at du vil fjerne %1 fra økten?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, fjern</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Hvis du avslutter rutenettvisningen, stopper delingen for alle deltakere som deler skjermen nå. Er du sikker på at du vil avslutte og gå tilbake til startsiden på rommets skjerm?</translation>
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
        <translation>Rutenettvisning kan ikke brukes mens fjernstyring er aktiv.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>For å åpne rutenettvisning må du slutte å styre rommets skjerm.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Slutt å styre</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Del filer og nettlenker med andre deltakere</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Lenker</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Legg til</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Legger til...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Ingenting er delt ennå</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Bli den første til å laste opp en fil eller dele en lenke...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Ingen videoer er delt ennå</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Last opp en videofil fra datamaskinen...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Ingen lenker er delt ennå</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Del en nettlenke...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Ingen andre filer er delt ennå</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Bli den første til å dele et dokument, en PDF, et bilde osv...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Merk at alle delte elementer fjernes når økten avsluttes.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Del en fil</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Del en fil fra datamaskinen</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Del en lenke</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Del en nettlenke eller nettvideo</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Del medier</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Del bilder og videoer fra enheten</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Laster opp video...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Legger til nettlenke...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Laster opp fil...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Opplastingsfeil!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Opplastingen mislyktes. Prøv igjen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Opplastingen ble avbrutt!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Opplastingen ble avbrutt. Prøv igjen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fil lastes opp...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne videoen fra de delte elementene?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dette kan ikke angres, og elementet fjernes fra de delte elementene hos alle tilkoblede deltakere.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne nettlenken fra de delte elementene?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Er du sikker på at du vil fjerne denne filen fra de delte elementene?</translation>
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
        <translation>Bildefil</translation>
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
        <translation>Laster ned...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Velg en fil</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 er lastet ned</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Del en nettlenke</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Skriv inn adressen til en nettside eller nettvideo.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Den legges til de delte elementene til alle deltakerne.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Skriv inn en gyldig nettadresse</translation>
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
        <translation>Noen har invitert deg til å dele skjermen din på rommets skjerm.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Hva vil du gjøre?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Du er invitert til å dele</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Noen har invitert deg til å dele skjermen din på rommets skjerm.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rutenettvisning er slått på</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Flere deltakere kan dele skjermen sin samtidig.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Deler skjermen…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Du deler skjermen din i rutenettvisning.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Sett deling på pause</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Fortsett deling</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Stopp deling</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Skjermdeling er satt på pause…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Skjermen din er skjult i rutenettvisningen og vises ikke på rommets skjerm.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Filen kan ikke legges til nå</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>En annen fil lastes opp til økten. Vent til opplastingen er ferdig, og prøv igjen.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Velg kvaliteten på skjermen du deler.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Raskere og mer stabil ytelse&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Strømmekvaliteten er satt til 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Høyere kvalitet, kan redusere ytelsen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Strømmekvaliteten er satt til 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (anbefalt)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Husk valget mitt og bruk det som standard</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Ytelse</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Angi standard strømmekvalitet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Du kan endre dette senere i innstillingene.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Deler skjermen din...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Skjermen din presenteres nå på rommets skjerm</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Venter på godkjenning</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Når den er godkjent, vises skjermen din på rommets skjerm</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Skjermdeling avslått</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderatoren avslo å vise skjermen din på rommets skjerm.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Del skjermen din på rommets skjerm.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nei takk</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Del skjermen din i rutenettet på rommets skjerm.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Trykk på sirkelen for å dele skjermen</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Trykk på sirkelen for å stoppe delingen</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Stopp skjermdelingen før du blir med i en økt.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Du har forlatt økten. Stopp skjermdelingen.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Du presenterer ikke lenger. Stopp skjermdelingen ved å trykke på sirkelen i appen eller i statuslinjen på telefonen.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Bytt språk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Appens språk blir satt til %1. Bruk endringen for å bekrefte den.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Språkvalg:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Økten er full</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Maksimalt antall deltakere i økten er dessverre nådd. Vent til en plass blir ledig, og prøv igjen.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Pålogging som moderator støttes ikke</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Rommets skjerm i denne økten støtter ikke pålogging som moderator. Oppdater programvaren på den.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderatormodus kreves</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Slå på moderatormodus på rommets skjerm for å moderere denne økten.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Påloggingen er utløpt</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Påloggingen din er utløpt. Logg på igjen.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kan ikke logge på</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Det oppstod et problem under pålogging på kontoen din. Kontakt IT-administratoren din.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Tilkoblingsproblem</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Det oppstod et uventet problem. Prøv igjen, og kontakt IT-administratoren din hvis problemet vedvarer.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Det oppstod et problem</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Det oppstod et problem med den siste handlingen din. Prøv igjen eller kontakt systemadministratoren din.</translation>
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
        <translation>Moderatormodus er slått på. Merknader kan bare legges til av gjeldende presentatør og på rommets skjerm.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, skjønner</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentasjon er slått av</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatormodus er slått på. Delte elementer kan bare presenteres fra rommets skjerm.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Rutenettvisning er aktiv, så dette elementet kan ikke presenteres. Hvis du vil presentere det, må du først avslutte rutenettvisningen.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vi trenger tillatelsen din</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Skjermdeling er satt på pause</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Skjermen din vises ikke på rommets skjerm før du fortsetter.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Tilgang til lokalt nettverk</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Gi tilgang til det lokale nettverket for å finne skjermer i nærheten.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillat</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Venter på at moderatoren slipper deg inn</translation>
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
        <translation>Velg hva du vil dele</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Hele skjermen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skjerm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Vindu (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Del lyd</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Starter fjernstyring</translation>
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
        <translation>Fjernstyring stoppet</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Fjernstyringen er stoppet på rommets skjerm. Du kan ikke lenger fjernstyre skjermen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fjernstyring avsluttet</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Et uventet problem avsluttet fjernstyringen av rommets skjerm.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem med fjernstyring</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Det oppstod et problem under henting av bildet fra rommets skjerm for fjernstyring. Prøv igjen.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Rommets skjerm kringkastes</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Rommets skjerm sendes direkte. Se sendingen hvis du trenger å se nærmere, eller bli med i økten hvis du er her for å dele skjermen din.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Se sendingen</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Bli med i økten</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Tilgjengelige skjermer</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Vi fant &lt;b&gt;1&lt;/b&gt; skjerm i nærheten</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Vi fant &lt;b&gt;%1&lt;/b&gt; skjermer i nærheten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Bli med</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Vis opptil %1 deltakere på rommets skjerm.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Slå på moderatormodus</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Kunne ikke koble til som moderator. Prøv igjen.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Slå på moderatormodus på rommets skjerm for å moderere denne økten.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Rommets skjerm trenger en programvareoppdatering før du kan moderere denne økten.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Rommets skjerm trenger en programvareoppdatering for å støtte moderatormodus.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>For mange deltakere</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Moderering av en økt med ubegrenset antall deltakere støttes ikke ennå.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Velg region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Velg regionen din for å koble til riktig server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA og resten av verden</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Bare Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Del skjermen din</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Koble til økten for å dele skjermen din.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Styr økten din</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Inviter deltakere til å dele, og ta kontroll over økten din</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Skriv inn ID-en som vises på rommets skjerm</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>f.eks. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Skriv inn et navn, hva som helst</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Det har oppstått et problem</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Det oppstod et problem under tilkoblingen.&lt;br&gt;&lt;br&gt;Kontroller internettforbindelsen og prøv igjen.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Oppdatering kreves</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Før du kan styre en økt, må du oppdatere rommets skjerm til nyeste versjon.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Slå på moderatormodus</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Før du kan styre økten, må du først slå på moderatormodus.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Gå til rommets skjerm, slå på moderatormodus under Innstillinger &gt; Øktadministrasjon, og koble til på nytt.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Tilkoblingen mislyktes</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Det oppstod et problem under tilkoblingen. Sørg for at denne appen og rommets skjerm har nyeste versjon.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Etter oppdateringen må du sørge for at moderatormodus er slått på under Innstillinger &gt; Øktadministrasjon, og koble til på nytt.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Ubegrensede tilkoblinger støttes ikke ennå</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Når ubegrensede tilkoblinger er slått på, kan økten bare styres fra rommets skjerm.&lt;br/&gt;&lt;br/&gt;For å fortsette går du til rommets skjerm og slår av ubegrensede tilkoblinger under Innstillinger &gt; Øktadministrasjon.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Tilgang til lokalt nettverk kreves</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>For å koble til åpner du innstillingene og gir denne appen tilgang til det lokale nettverket.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Åpne innstillinger</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Er du sikker på at du vil forlate denne økten nå?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Du kan bli med igjen med økt-ID-en til økten er avsluttet. Last ned de delte elementene du trenger, før du går.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Skjermdeling avvist</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Skjermdelingen din ble ikke godkjent av moderatoren</translation>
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
        <translation>Ingen presenterer akkurat nå</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Venter på invitasjon…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Del skjermen din eller inviter noen andre til å dele…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Du kan bare presentere skjermen din når du blir invitert fra rommets skjerm.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderatormodus er slått på. Du kan bare presentere skjermen din når du blir invitert fra rommets skjerm.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Når du er klar, kan du dele skjermen din eller styre rommets skjerm.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vent litt, eller bli den første til å presentere...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Nettstedets URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Dette ser ikke ut som en gyldig nettlenke. Prøv igjen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Legg til lenke</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Slå på touchback slik at du kan styre enheten din fra rommets skjerm.&lt;br&gt;&lt;b&gt;Merk:&lt;/b&gt; Denne funksjonen krever en skrivebordsøkt på X11 (Xorg); under Wayland kan ikke rommets skjerm styre denne datamaskinen.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Skjermen din kan ikke tas opp i denne skrivebordsøkten. For å dele den må du logge ut og velge en økt på X11 (Xorg) på påloggingsskjermen.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Identiteten til rommets skjerm er endret</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Rommets skjerm på %1 viser et annet sertifikat enn det den viste før. Dette skjer når skjermen er tilbakestilt eller installert på nytt, eller når en annen skjerm nå har adressen dens, men det kan også bety at noen avlytter tilkoblingen. Koble til bare hvis du stoler på denne skjermen.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Forrige fingeravtrykk (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nytt fingeravtrykk (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Stol på og koble til</translation>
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
        <translation>Vis %1 i normal størrelse i rutenettet</translation>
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
        <translation>Rød penn</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blå penn</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Grønn penn</translation>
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
        <translation>Spill av videoen</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Sett videoen på pause</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Hopp fremover</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apper</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Omstart kreves</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Den siste samtalen kunne ikke lukkes. Start %1 på nytt for å bli med i et møte.</translation>
    </message>
</context>
</TS>
