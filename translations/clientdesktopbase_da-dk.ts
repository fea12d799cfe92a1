<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Forlad session</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Er du sikker på, at du vil forlade denne session?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Der er opstået et problem!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Der opstod en fejl i signaleringstjenesten, så der kunne ikke oprettes forbindelse til modtageren. Prøv igen senere.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Deltag i en session</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Indtast det møde-id, der vises på lokalets skærm, for at deltage i sessionen.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Deltag som moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Indtast det møde-id, der vises på lokalets skærm, for at moderere sessionen.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Forbinder som:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Møde-id</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Indtast møde-id</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Indtast dit navn</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Dit navn vises for de andre deltagere.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Dit navn vises for sessionens deltagere.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Forbinder...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Er du underviser?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Log ind med Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Log ind som underviser</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Indtast et gyldigt møde-id</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Indtast et navn på 1 til 16 tegn</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Brug for hjælp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privatlivspolitik</translation>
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
        <translation>Session</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagere</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delte elementer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Ingen præsenterer i øjeblikket</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Ingen præsenterer i øjeblikket. Du kan dele din skærm eller fjernstyre lokalets skærm.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Vær den første til at dele din skærm</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Du modererer denne session</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Du kan fjernstyre lokalets skærm</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Del min skærm</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Inviter en deltager</translation>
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
        <translation>Venter på, at deltageren deler sin skærm eller præsenterer en video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Møde-id: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video præsenteres...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Denne video vises lige nu på lokalets skærm</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Weblink præsenteres...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Dette weblink vises lige nu på lokalets skærm</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Skærm præsenteres...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1s skærm vises lige nu på lokalets skærm</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Klar til afspilning</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Afspiller...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stop præsentation</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Dig</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Gittervisning er aktiv</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Flere deltagere kan dele deres skærme på lokalets skærm på samme tid.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Er du sikker på, at du vil rydde alle noter?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dette kan ikke fortrydes, alle deltageres noter fjernes</translation>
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
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Slå lyden fra på min computer under deling</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Din computers lyd afspilles kun på lokalets skærm, mens du deler.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-styring</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Høj billedhastighed</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Del din skærm med en højere billedhastighed for en mere flydende video.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Det bruger mere netværksbåndbredde og processorkraft.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Angiv proxy</translation>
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
        <translation>Højttalere</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Streamingkvalitet</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vælg streamingkvalitet:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Registrer proxyindstillinger automatisk</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Brug script til automatisk konfiguration</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Opsæt proxy manuelt</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Scriptadresse</translation>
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
        <translation>Værtsadresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Hvis proxyen kræver en adgangskode:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ufuldstændige proxyoplysninger</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Indtast adressen på scriptet til automatisk konfiguration.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Når du opsætter en proxy manuelt, skal felterne &quot;Værtsadresse&quot; og &quot;Port&quot; udfyldes. Indtast dine proxyoplysninger, og prøv igen.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Når du opsætter en proxy manuelt, skal du sørge for at have indtastet brugernavn og adgangskode. Kontrollér, og prøv igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Fejltype: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Din proxy er angivet.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Proxyindstillingerne kunne ikke anvendes. Kontrollér dem, og prøv igen.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version er tilgængelig</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) er nu tilgængelig – du har %5 (%3 %4) installeret.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vil du downloade den nu?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Det tager kun et minut...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Download opdatering</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Påmind mig senere</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Downloader opdatering...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Der er en opdatering til den selvstændige %1-klient. Besøg %2 for at hente den nyeste version.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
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
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Forlader sessionen...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Afslut %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Er du sikker på, at du vil forlade denne session og afslutte %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Forlad session</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 præsenterer</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>En anden præsenterer lige nu. Klik på &quot;Bliv præsentationsholder&quot;, hvis du vil overtage og dele din skærm på lokalets skærm.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Bliv præsentationsholder</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Hvad vil du præsentere?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Præsenter fotos</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>En anden præsenterer lige nu. Vil du overtage og præsentere på lokalets skærm?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Gittervisning</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Afslut gittervisning</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Føjet til gitteret</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Bemærk: Når du inviterer nogen til at dele, afsluttes alt, hvad der er aktivt på lokalets skærm.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Inviter en deltager til at dele sin skærm.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Se op til %1 deltagere på lokalets skærm på én gang.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bekræft din forbindelse</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Du skal bekræfte din forbindelse på lokalets skærm, før du kan styre denne session.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Gør dig selv til moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Gør dig selv til moderator på lokalets skærm for at styre denne session.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Dig)</translation>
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
        <translation>Fjern deltager</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Er du sikker på, at du vil fjerne %1 fra sessionen?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, fjern</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Hvis du afslutter gittervisningen, stopper alle deltagere, der deler deres skærm lige nu. Er du sikker på, at du vil afslutte og vende tilbage til startsiden på lokalets skærm?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, afslut</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stop fjernstyring</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Gittervisning kan ikke bruges, mens fjernstyring er aktiv.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>For at åbne gittervisning skal du stoppe med at styre lokalets skærm.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Stop styring</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Del filer og weblinks med andre deltagere</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Tilføj</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Tilføjer...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Der er ikke delt noget endnu</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Vær den første til at uploade en fil eller dele et link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Der er ikke delt nogen videoer endnu</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Upload en videofil fra din computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Der er ikke delt nogen links endnu</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Del et weblink...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Der er ikke delt andre filer endnu</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Vær den første til at dele et dokument, en pdf, et billede osv...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Bemærk, at alle delte elementer fjernes, når din session slutter.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Del en fil</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Del en fil fra din computer</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Del et link</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Del et weblink eller en webvideo</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Del medier</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Del fotos og videoer fra din enhed</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Præsenter</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Uploader video...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Tilføjer weblink...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Uploader fil...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Uploadfejl!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Upload mislykkedes. Prøv igen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Upload annulleret!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Upload annulleret. Prøv igen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fil uploades...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Er du sikker på, at du vil fjerne denne video fra de delte elementer?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dette kan ikke fortrydes, og elementet fjernes fra de delte elementer hos alle tilsluttede deltagere.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Er du sikker på, at du vil fjerne dette weblink fra de delte elementer?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Er du sikker på, at du vil fjerne denne fil fra de delte elementer?</translation>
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
        <translation>Billedfil</translation>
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
        <translation>Pdf-fil</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloader...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vælg en fil</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 er downloadet</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Del et weblink</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Indtast adressen på en webside eller webvideo.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Det føjes til alle deltageres delte elementer.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Indtast en gyldig webadresse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Du er inviteret til at præsentere</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Nogen har inviteret dig til at dele din skærm på lokalets skærm.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Hvad vil du gøre?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Du er inviteret til at dele</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Nogen har inviteret dig til at dele din skærm på lokalets skærm.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Gittervisning er slået til</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Flere deltagere kan dele deres skærm på samme tid.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Deler skærm…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Du deler din skærm i gittervisning.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Sæt deling på pause</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Genoptag deling</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Stop deling</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Skærmdeling er sat på pause…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Din skærm er skjult i gittervisningen og kan ikke ses på lokalets skærm.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Din fil kan ikke tilføjes lige nu</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>En anden fil uploades til sessionen. Vent, til uploaden er færdig, og prøv igen.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Vælg kvaliteten af den skærm, du deler.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hurtigere og mere stabil ydeevne&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Streamingkvaliteten er indstillet til 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Højere kvalitet, kan sænke ydeevnen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Streamingkvaliteten er indstillet til 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (anbefalet)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Husk mit valg, og brug det som standard</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Ydeevne</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Angiv din standardstreamingkvalitet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Du kan ændre dette senere i indstillingerne.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Deler din skærm...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Din skærm præsenteres lige nu på lokalets skærm</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Venter på godkendelse</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Når den er godkendt, vises din skærm på lokalets skærm</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Skærmdeling afvist</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderatoren afviste at vise din skærm på lokalets skærm.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Del din skærm på lokalets skærm.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nej tak</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Del din skærm i gitteret på lokalets skærm.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Tryk på cirklen for at dele skærmen</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Tryk på cirklen for at stoppe delingen</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Stop med at dele din skærm, før du deltager i en session.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Du har forladt sessionen. Stop med at dele din skærm.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Du præsenterer ikke længere. Stop med at dele din skærm ved at trykke på cirklen i appen eller i telefonens statuslinje.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Skift sprog (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Appens sprog bliver ændret til %1. Anvend for at bekræfte ændringen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Sprogvalg:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessionen er fuld</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Det maksimale antal deltagere i sessionen er desværre nået. Vent, til der bliver en plads ledig, og prøv igen.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Login som moderator understøttes ikke</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Lokalets skærm i denne session understøtter ikke login som moderator. Opdater dens software.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderatortilstand kræves</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Slå moderatortilstand til på lokalets skærm for at moderere denne session.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Login er udløbet</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Dit login er udløbet. Log ind igen.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kan ikke logge ind</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Der opstod et problem under login på din konto. Kontakt din IT-administrator.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Forbindelsesproblem</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Der opstod et uventet problem. Prøv igen, og kontakt din IT-administrator, hvis problemet fortsætter.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Der opstod et problem</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Der opstod et problem med din seneste handling. Prøv igen, eller kontakt din systemadministrator.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderatortilstand er slået til</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Noter er slået fra</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatortilstand er slået til. Noter kan kun tilføjes af den aktuelle præsentationsholder og på lokalets skærm.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, forstået</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Præsentation er slået fra</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatortilstand er slået til. Delte elementer kan kun præsenteres fra lokalets skærm.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Gittervisning er aktiv, så dette element kan ikke præsenteres. Hvis du vil præsentere det, skal du først afslutte gittervisningen.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vi har brug for din tilladelse</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Skærmdeling er sat på pause</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Din skærm kan ikke ses på lokalets skærm, før du genoptager.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Adgang til lokalt netværk</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Giv adgang til det lokale netværk for at finde skærme i nærheden.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillad</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Venter på, at moderatoren lukker dig ind</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Lobbytilstand er slået til</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videofil</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vælg, hvad du vil dele</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Hele skærmen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Vindue (%1)</translation>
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
        <translation>Styrer skærmen</translation>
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
        <translation>Fjernstyringen er stoppet på lokalets skærm. Du kan ikke længere fjernstyre skærmen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fjernstyring afsluttet</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Et uventet problem har afsluttet fjernstyringen af lokalets skærm.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem med fjernstyring</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Der opstod et problem under hentning af billedet fra lokalets skærm til fjernstyring. Prøv igen.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Lokalets skærm udsendes</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Lokalets skærm udsendes live. Se udsendelsen, hvis du har brug for at se nærmere, eller deltag i sessionen, hvis du er her for at dele din skærm.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Se udsendelse</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Tilgængelige skærme</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Vi har fundet &lt;b&gt;1&lt;/b&gt; skærm i nærheden</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Vi har fundet &lt;b&gt;%1&lt;/b&gt; skærme i nærheden</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Se op til %1 deltagere på lokalets skærm.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Slå moderatortilstand til</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Kunne ikke oprette forbindelse som moderator. Prøv igen.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Slå moderatortilstand til på lokalets skærm for at moderere denne session.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Lokalets skærm skal have en softwareopdatering, før du kan moderere denne session.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Lokalets skærm skal have en softwareopdatering for at understøtte moderatortilstand.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>For mange deltagere</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Det understøttes endnu ikke at moderere en session med ubegrænset antal deltagere.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vælg din region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vælg din region for at oprette forbindelse til den rigtige server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA og resten af verden</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Kun Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Del din skærm</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Opret forbindelse til sessionen for at dele din skærm.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Styr din session</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Inviter deltagere til at dele, og tag styringen af din session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Indtast det id, der vises på lokalets skærm</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>f.eks. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Indtast et navn, det må være hvad som helst</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Der er opstået et problem</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Der opstod et problem under forsøget på at oprette forbindelse.&lt;br&gt;&lt;br&gt;Kontrollér din internetforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Opdatering påkrævet</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Før du kan styre en session, skal du opdatere lokalets skærm til den nyeste version.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Slå moderatortilstand til</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Før du kan styre sessionen, skal du først slå moderatortilstand til.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Gå til lokalets skærm, slå moderatortilstand til under Indstillinger &gt; Sessionsstyring, og opret forbindelse igen.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Forbindelsen mislykkedes</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Der opstod et problem under forsøget på at oprette forbindelse. Sørg for, at denne app og lokalets skærm har den nyeste version.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Når opdateringen er installeret, skal du sørge for, at moderatortilstand er slået til under Indstillinger &gt; Sessionsstyring, og oprette forbindelse igen.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Ubegrænsede forbindelser understøttes ikke endnu</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Når ubegrænsede forbindelser er slået til, kan sessionen kun styres fra lokalets skærm.&lt;br/&gt;&lt;br/&gt;Hvis du vil fortsætte, skal du gå til lokalets skærm og slå ubegrænsede forbindelser fra under Indstillinger &gt; Sessionsstyring.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Adgang til lokalt netværk er påkrævet</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Åbn indstillingerne, og giv denne app adgang til det lokale netværk for at oprette forbindelse.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Åbn indstillinger</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Er du sikker på, at du vil forlade denne session nu?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Du kan deltage igen med sessions-id&apos;et, indtil sessionen er slut. Download de delte elementer, du har brug for, før du går.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Skærmdeling nægtet</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Din skærmdeling blev ikke godkendt af moderatoren</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(dig)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stop deling</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ingen præsenterer lige nu</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Venter på invitation…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Del din skærm, eller inviter en anden til at dele…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Du kan kun præsentere din skærm, når du bliver inviteret fra lokalets skærm.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderatortilstand er slået til. Du kan kun præsentere din skærm, når du bliver inviteret fra lokalets skærm.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Når du er klar, kan du dele din skærm eller styre lokalets skærm.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vent lidt, eller vær den første til at præsentere...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Webstedets URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Det ligner ikke et gyldigt weblink. Prøv igen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Tilføj link</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Slå touchback til, så du kan styre din enhed fra lokalets skærm.&lt;br&gt;&lt;b&gt;Bemærk:&lt;/b&gt; Denne funktion kræver en skrivebordssession på X11 (Xorg); under Wayland kan lokalets skærm ikke styre denne computer.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Din skærm kan ikke optages i denne skrivebordssession. Log ud, og vælg en session på X11 (Xorg) på loginskærmen for at dele den.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Lokalets skærm har skiftet identitet</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Lokalets skærm på %1 viser et andet certifikat end det, den viste før. Det sker, når skærmen er blevet nulstillet eller geninstalleret, eller når en anden skærm nu har dens adresse, men det kan også betyde, at nogen opsnapper forbindelsen. Opret kun forbindelse, hvis du har tillid til denne skærm.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Tidligere fingeraftryk (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nyt fingeraftryk (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Hav tillid og opret forbindelse</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Fjern %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Vis %1 stort i gitteret</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Vis %1 i normal størrelse i gitteret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Sort pen</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Rød pen</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blå pen</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Grøn pen</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Gul pen</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Spring tilbage</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Stop video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Afspil video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Sæt video på pause</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Spring frem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Genstart påkrævet</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Det sidste opkald kunne ikke lukkes. Genstart %1 for at deltage i et møde.</translation>
    </message>
</context>
</TS>
