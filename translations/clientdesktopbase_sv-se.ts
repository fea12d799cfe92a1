<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Lämna sessionen</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Vill du verkligen lämna den här sessionen?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lämna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Ett problem har uppstått!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Ett fel uppstod i signaleringstjänsten, så ingen anslutning kunde upprättas till mottagaren. Försök igen senare.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Anslut till en session</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Ange mötes-ID:t som visas på rummets skärm för att ansluta till sessionen.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Anslut som moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Ange mötes-ID:t som visas på rummets skärm för att moderera sessionen.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Ansluter som:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Mötes-ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Ange mötes-ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Ange ditt namn</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Ditt namn visas för de andra deltagarna.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Ditt namn visas för sessionens deltagare.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Är du lärare?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logga in med Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Logga in som lärare</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Ange ett giltigt mötes-ID</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Ange ett namn på 1 till 16 tecken</translation>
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
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Behöver du hjälp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>En lösning från &lt;b&gt;Orvanta&lt;/b&gt;</translation>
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
        <translation>Deltagare</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Delade objekt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Fånga</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Ingen presenterar just nu</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Ingen presenterar just nu. Du kan dela din skärm eller fjärrstyra rummets skärm.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Bli först med att dela din skärm</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Du modererar den här sessionen</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Du kan fjärrstyra rummets skärm</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Dela min skärm</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Bjud in en deltagare</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fjärrstyrning</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Väntar på %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Väntar på att deltagaren delar sin skärm eller presenterar en video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Mötes-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video presenteras...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Den här videon visas just nu på rummets skärm</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Webblänk presenteras...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Den här webblänken visas just nu på rummets skärm</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Skärm presenteras...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1s skärm visas just nu på rummets skärm</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Redo att spelas upp</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Spelar upp...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Sluta presentera</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Rutnätsvyn är aktiv</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Flera deltagare kan dela sina skärmar på rummets skärm samtidigt.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Vill du verkligen rensa alla anteckningar?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Det går inte att ångra, alla deltagares anteckningar tas bort</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Ljud och video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Strömning</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Stäng av ljudet på min dator när jag delar</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Datorns ljud spelas bara upp på rummets skärm medan du delar.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-styrning</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Hög bildfrekvens</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Dela din skärm med högre bildfrekvens för jämnare video.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Det kräver mer nätverksbandbredd och processorkraft.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Ange proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Ljud och video</translation>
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
        <translation>Högtalare</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Strömningskvalitet</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Välj strömningskvalitet:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Identifiera proxyinställningar automatiskt</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Använd skript för automatisk konfiguration</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Konfigurera proxy manuellt</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Skriptadress</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxytyp</translation>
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
        <translation>Värdadress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Om proxyn kräver lösenord:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ofullständiga proxyuppgifter</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Ange adressen till skriptet för automatisk konfiguration.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>När du konfigurerar en proxy manuellt är ”Värdadress” och ”Port” obligatoriska fält. Ange dina proxyuppgifter och försök igen.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>När du konfigurerar en proxy manuellt måste du ange användarnamn och lösenord. Kontrollera och försök igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Feltyp: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxyn har angetts.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Proxyinställningarna kunde inte tillämpas. Kontrollera dem och försök igen.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version finns tillgänglig</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) finns nu tillgänglig – du har %5 (%3 %4) installerad.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vill du ladda ned den nu?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Det tar bara en minut...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Ladda ned uppdatering</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Påminn mig senare</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Laddar ned uppdatering...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Det finns en uppdatering för den fristående %1-klienten. Besök %2 för att hämta den senaste versionen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Markör</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENY</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Lämnar sessionen...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Avsluta %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Vill du verkligen lämna den här sessionen och avsluta %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Lämna sessionen</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 presenterar</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Någon annan presenterar just nu. Klicka på ”Bli presentatör” om du vill ta över och dela din skärm på rummets skärm.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Bli presentatör</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Vad vill du presentera?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Presentera foton</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Någon annan presenterar just nu. Vill du ta över och presentera på rummets skärm?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutnätsvy</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Avsluta rutnätsvyn</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Tillagd i rutnätet</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Obs! När du bjuder in någon att dela avslutas allt som är aktivt på rummets skärm.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Bjud in en deltagare att dela sin skärm.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Visa upp till %1 deltagare samtidigt på rummets skärm.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bekräfta din anslutning</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Du måste bekräfta din anslutning på rummets skärm innan du kan styra den här sessionen.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Gör dig själv till moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Gör dig själv till moderator på rummets skärm för att styra den här sessionen.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Du)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Bjud in</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Ta bort deltagare</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Vill du verkligen ta bort %1 från sessionen?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, ta bort</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Om du avslutar rutnätsvyn slutar alla deltagare som delar sina skärmar att dela. Vill du verkligen avsluta och gå tillbaka till startsidan på rummets skärm?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, avsluta</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stoppa fjärrstyrning</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Rutnätsvyn kan inte användas medan fjärrstyrning är aktiv.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>För att öppna rutnätsvyn måste du sluta styra rummets skärm.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Sluta styra</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Dela filer och webblänkar med andra deltagare</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Länkar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Lägg till</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Lägger till...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Inget har delats än</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Bli först med att ladda upp en fil eller dela en länk...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Inga videor har delats än</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Ladda upp en videofil från din dator...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Inga länkar har delats än</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Dela en webblänk...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Inga andra filer har delats än</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Bli först med att dela ett dokument, en pdf, en bild osv...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Observera att alla delade objekt tas bort när sessionen avslutas.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Dela en fil</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Dela en fil från din dator</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Dela en länk</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Dela en webblänk eller webbvideo</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Dela media</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Dela foton och videor från din enhet</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentera</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Laddar upp video...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Lägger till webblänk...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Laddar upp fil...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Uppladdningsfel!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Uppladdningen misslyckades. Försök igen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Uppladdningen avbröts!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Uppladdningen avbröts. Försök igen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fil laddas upp...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Vill du verkligen ta bort den här videon från de delade objekten?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Det går inte att ångra och objektet tas bort från alla anslutna deltagares delade objekt.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Vill du verkligen ta bort den här webblänken från de delade objekten?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Vill du verkligen ta bort den här filen från de delade objekten?</translation>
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
        <translation>Bildfil</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Ljudfil</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Textfil</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Pdf-fil</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laddar ned...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Välj en fil</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 har laddats ned</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Dela en webblänk</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Ange adressen till en webbsida eller webbvideo.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Den läggs till bland varje deltagares delade objekt.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Ange en giltig webbadress</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Du har bjudits in att presentera</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Någon har bjudit in dig att dela din skärm på rummets skärm.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Du har bjudits in att dela</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Någon har bjudit in dig att dela din skärm på rummets skärm.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rutnätsvyn har aktiverats</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Flera deltagare kan dela sin skärm samtidigt.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Skärmdelning…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Du delar din skärm i rutnätsvyn.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pausa delning</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Återuppta delning</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Sluta dela</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Skärmdelningen är pausad…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Din skärm är dold i rutnätsvyn och syns inte på rummets skärm.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Det går inte att lägga till filen just nu</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>En annan fil laddas upp till sessionen. Vänta tills uppladdningen är klar och försök igen.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Välj kvalitet för skärmen du delar.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Snabbare och stabilare prestanda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Strömningskvaliteten är inställd på 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Högre kvalitet, kan försämra prestandan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Strömningskvaliteten är inställd på 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (rekommenderas)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Kom ihåg mitt val och använd som standard</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestanda</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Ange standardkvalitet för strömning:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Du kan ändra detta senare i inställningarna.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Delar din skärm...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Din skärm presenteras just nu på rummets skärm</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Väntar på godkännande</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>När den har godkänts visas din skärm på rummets skärm</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Skärmdelning nekad</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderatorn nekade att visa din skärm på rummets skärm.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Dela din skärm till rummets skärm.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nej tack</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Dela din skärm till rutnätet på rummets skärm.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Tryck på cirkeln för att dela skärmen</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Tryck på cirkeln för att sluta dela</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Sluta dela din skärm innan du ansluter till en session.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Du har lämnat sessionen. Sluta dela din skärm.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Du presenterar inte längre. Sluta dela din skärm genom att trycka på cirkeln i appen eller i telefonens statusfält.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Byt språk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Appens språk ändras till %1. Tillämpa för att bekräfta ändringen.</translation>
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
        <translation>Sessionen är full</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Tyvärr har sessionens högsta antal deltagare nåtts. Vänta tills en plats blir ledig och försök igen.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Inloggning som moderator stöds inte</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Rummets skärm i den här sessionen stöder inte inloggning som moderator. Uppdatera dess programvara.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderatorläge krävs</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Aktivera moderatorläget på rummets skärm för att moderera den här sessionen.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Inloggningen har gått ut</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Din inloggning har gått ut. Logga in igen.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Det gick inte att logga in</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Ett problem uppstod när du loggade in på ditt konto. Kontakta din IT-administratör.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Anslutningsproblem</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Ett oväntat problem uppstod. Försök igen och kontakta din IT-administratör om problemet kvarstår.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Ett problem uppstod</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Ett problem uppstod med din senaste åtgärd. Försök igen eller kontakta din systemadministratör.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderatorläget är aktiverat</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anteckningar inaktiverade</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatorläget är aktiverat. Anteckningar kan bara läggas till av den aktuella presentatören och på rummets skärm.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, jag förstår</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentation inaktiverad</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatorläget är aktiverat. Delade objekt kan bara presenteras från rummets skärm.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Rutnätsvyn är aktiv, så det går inte att presentera det här objektet. Om du vill presentera det måste du först avsluta rutnätsvyn.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vi behöver ditt tillstånd</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Skärmdelningen är pausad</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Din skärm syns inte på rummets skärm förrän du återupptar.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Åtkomst till lokalt nätverk</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Tillåt åtkomst till det lokala nätverket för att hitta skärmar i närheten.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Väntar på att moderatorn släpper in dig</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Lobbyläget är aktiverat</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videofil</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Välj vad du vill dela</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Hela skärmen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Fönster (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Dela ljud</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Startar fjärrstyrning</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Styr skärmen</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Fjärrstyrningen har stoppats</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Fjärrstyrningen har stoppats på rummets skärm. Du kan inte längre fjärrstyra skärmen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fjärrstyrningen har avslutats</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Ett oväntat problem avslutade fjärrstyrningen av rummets skärm.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem med fjärrstyrning</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Ett problem uppstod när bilden från rummets skärm skulle hämtas för fjärrstyrning. Försök igen.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Rummets skärm sänds</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Rummets skärm sänds live. Titta på sändningen om du behöver se närmare, eller anslut till sessionen om du är här för att dela din skärm.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Titta på sändningen</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Anslut till sessionen</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Tillgängliga skärmar</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Vi hittade &lt;b&gt;1&lt;/b&gt; skärm i närheten</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Vi hittade &lt;b&gt;%1&lt;/b&gt; skärmar i närheten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Visa upp till %1 deltagare på rummets skärm.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Aktivera moderatorläge</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Det gick inte att ansluta som moderator. Försök igen.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Aktivera moderatorläget på rummets skärm för att moderera den här sessionen.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Rummets skärm behöver en programuppdatering innan du kan moderera den här sessionen.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Rummets skärm behöver en programuppdatering för att stödja moderatorläget.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>För många deltagare</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Att moderera en session med obegränsat antal deltagare stöds inte än.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Välj region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Välj din region för att ansluta till rätt server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA och övriga världen</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Endast Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Dela din skärm</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Anslut till sessionen för att dela din skärm.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Styr din session</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Bjud in deltagare att dela och ta kontroll över din session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Ange ID:t som visas på rummets skärm</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>t.ex. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Ange ett namn, vilket som helst</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Ett problem har uppstått</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Ett problem uppstod vid anslutningsförsöket.&lt;br&gt;&lt;br&gt;Kontrollera din internetanslutning och försök igen.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Innan du kan styra en session måste du uppdatera rummets skärm till den senaste versionen.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Aktivera moderatorläge</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Innan du kan styra sessionen måste du först aktivera moderatorläget.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Gå till rummets skärm och aktivera moderatorläget under Inställningar &gt; Sessionshantering och anslut sedan igen.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Anslutningen misslyckades</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Ett problem uppstod vid anslutningsförsöket. Se till att appen och rummets skärm har den senaste versionen.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Efter uppdateringen ser du till att moderatorläget är aktiverat under Inställningar &gt; Sessionshantering och ansluter sedan igen.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Obegränsade anslutningar stöds inte än</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>När obegränsade anslutningar är aktiverade kan sessionen bara styras från rummets skärm.&lt;br/&gt;&lt;br/&gt;Fortsätt genom att gå till rummets skärm och inaktivera obegränsade anslutningar under Inställningar &gt; Sessionshantering.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Åtkomst till lokalt nätverk krävs</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Öppna inställningarna och tillåt den här appen åtkomst till det lokala nätverket för att ansluta.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Öppna inställningar</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Vill du verkligen lämna den här sessionen nu?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Du kan ansluta igen med sessions-ID:t tills sessionen har avslutats. Ladda ned de delade objekt du behöver innan du går.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Skärmdelning nekad</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Din skärmdelning godkändes inte av moderatorn</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(du)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Sluta dela</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ingen presenterar just nu</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Väntar på inbjudan…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Dela din skärm eller bjud in någon annan att dela…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Du kan bara presentera din skärm när du bjuds in från rummets skärm.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderatorläget är aktiverat. Du kan bara presentera din skärm när du bjuds in från rummets skärm.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>När du är redo kan du dela din skärm eller styra rummets skärm.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vänta lite, eller bli först med att presentera...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Webbplatsens URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Det ser inte ut som en giltig webblänk. Försök igen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Lägg till länk</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Aktivera touchback så att du kan styra din enhet från rummets skärm.&lt;br&gt;&lt;b&gt;Obs!&lt;/b&gt; Funktionen kräver en skrivbordssession med X11 (Xorg); under Wayland kan rummets skärm inte styra den här datorn.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Din skärm kan inte fångas i den här skrivbordssessionen. Om du vill dela den loggar du ut och väljer en session med X11 (Xorg) på inloggningsskärmen.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Rummets skärm har bytt identitet</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Rummets skärm på %1 visar ett annat certifikat än det den visade tidigare. Det händer när skärmen har återställts eller installerats om, eller när en annan skärm nu har dess adress, men det kan också betyda att någon avlyssnar anslutningen. Anslut bara om du litar på den här skärmen.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Tidigare fingeravtryck (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nytt fingeravtryck (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Lita på och anslut</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Ta bort %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Visa %1 stort i rutnätet</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Visa %1 i normal storlek i rutnätet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Svart penna</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Röd penna</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blå penna</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Grön penna</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Gul penna</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Hoppa bakåt</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Stoppa videon</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Spela upp videon</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pausa videon</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Hoppa framåt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Appar</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Omstart krävs</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Det senaste samtalet kunde inte stängas. Starta om %1 för att delta i ett möte.</translation>
    </message>
</context>
</TS>
