<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Sessie verlaten</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Weet je zeker dat je deze sessie wilt verlaten?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Er is een probleem opgetreden!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Er is een fout opgetreden bij de signaleringsdienst, waardoor er geen verbinding met de ontvanger kon worden gemaakt. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Deelnemen aan een sessie</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Voer de vergader-ID in die op het scherm in de ruimte wordt weergegeven om aan de sessie deel te nemen.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Deelnemen als moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Voer de vergader-ID in die op het scherm in de ruimte wordt weergegeven om de sessie te modereren.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Verbinden als:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Vergader-ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Vergader-ID invoeren</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Voer je naam in</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Je naam is zichtbaar voor de andere deelnemers.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Je naam is zichtbaar voor de deelnemers van de sessie.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Ben je docent?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Inloggen met Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Inloggen als docent</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Voer een geldige vergader-ID in</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Voer een naam van 1 tot 16 tekens in</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Hulp nodig?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Een oplossing van &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Gedeelde items</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Er presenteert momenteel niemand</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Er presenteert momenteel niemand. Je kunt je scherm delen of het scherm in de ruimte op afstand bedienen.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Deel als eerste je scherm</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Je modereert deze sessie</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Je kunt het scherm in de ruimte op afstand bedienen</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Mijn scherm delen</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Deelnemer uitnodigen</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Bediening op afstand</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Wachten op %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Wachten tot de deelnemer zijn scherm deelt of een video presenteert.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Vergader-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video wordt gepresenteerd...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Deze video wordt nu op het scherm in de ruimte weergegeven</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Weblink wordt gepresenteerd...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Deze weblink wordt nu op het scherm in de ruimte weergegeven</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Scherm wordt gepresenteerd...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Het scherm van %1 wordt nu op het scherm in de ruimte weergegeven</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Klaar om af te spelen</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Wordt afgespeeld...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Presenteren stoppen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Rasterweergave is actief</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Meerdere deelnemers kunnen tegelijk hun scherm op het scherm in de ruimte delen.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Weet je zeker dat je alle aantekeningen wilt wissen?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dit kan niet ongedaan worden gemaakt; de aantekeningen van alle deelnemers worden verwijderd</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio en video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Mijn computer dempen tijdens het delen</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Het geluid van je computer wordt tijdens het delen alleen op het scherm in de ruimte afgespeeld.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-bediening</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Hoge framerate</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Deel je scherm met een hogere framerate voor vloeiender beeld.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Dit gebruikt meer netwerkbandbreedte en rekenkracht.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy instellen</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Audio en video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Luidsprekers</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Streamingkwaliteit</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Kies de streamingkwaliteit:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Proxy-instellingen automatisch detecteren</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Script voor automatische configuratie gebruiken</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Proxy handmatig instellen</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Scriptadres</translation>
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
        <translation>Hostadres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Als de proxy een wachtwoord vereist:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Onvolledige proxygegevens</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Voer het adres van het script voor automatische configuratie in.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Bij het handmatig instellen van een proxy zijn ‘Hostadres’ en ‘Poort’ verplichte velden. Voer je proxygegevens in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Zorg er bij het handmatig instellen van een proxy voor dat je je gebruikersnaam en wachtwoord hebt ingevoerd. Controleer dit en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Fouttype: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Je proxy is ingesteld.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>De proxy-instellingen konden niet worden toegepast. Controleer ze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) is nu beschikbaar - je hebt %5 (%3 %4) geïnstalleerd.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Wil je deze nu downloaden?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Dit duurt maar een minuutje...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update downloaden...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Er is een update beschikbaar voor de zelfstandige %1-client. Ga naar %2 om de nieuwste versie te downloaden.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Sessie verlaten...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Weet je zeker dat je deze sessie wilt verlaten en %1 wilt afsluiten?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Sessie verlaten</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 presenteert</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Iemand anders presenteert momenteel. Klik op ‘Presentator worden’ als je het wilt overnemen en je scherm op het scherm in de ruimte wilt delen.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Presentator worden</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Wat wil je presenteren?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Foto&apos;s presenteren</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Iemand anders presenteert momenteel. Wil je het overnemen en op het scherm in de ruimte presenteren?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasterweergave</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Rasterweergave sluiten</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Toegevoegd aan raster</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Let op: als je iemand uitnodigt om te delen, wordt alles wat actief is op het scherm in de ruimte beëindigd.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Nodig een deelnemer uit om zijn scherm te delen.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Bekijk maximaal %1 deelnemers tegelijk op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bevestig je verbinding</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Je moet je verbinding op het scherm in de ruimte bevestigen voordat je deze sessie kunt bedienen.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Stel jezelf in als moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Stel jezelf op het scherm in de ruimte in als moderator om deze sessie te bedienen.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Jij)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deelt</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Uitnodigen</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Deelnemer verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Weet je zeker dat je %1 uit de sessie wilt verwijderen?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, verwijderen</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Als je de rasterweergave sluit, stoppen alle deelnemers die nu hun scherm delen. Weet je zeker dat je wilt afsluiten en naar het startscherm van het scherm in de ruimte wilt terugkeren?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, afsluiten</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Bediening op afstand stoppen</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Rasterweergave kan niet worden gebruikt terwijl bediening op afstand actief is.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Om de rasterweergave te openen, moet je stoppen met het bedienen van het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Bediening stoppen</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Deel bestanden en weblinks met andere deelnemers</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Toevoegen</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Er is nog niets gedeeld</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Upload als eerste een bestand of deel een link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Er zijn nog geen video&apos;s gedeeld</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Upload een videobestand vanaf je computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Er zijn nog geen links gedeeld</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Deel een weblink...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Er zijn nog geen andere bestanden gedeeld</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Deel als eerste een document, pdf, afbeelding enz...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Let op: alle gedeelde items worden verwijderd wanneer je sessie eindigt.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Bestand delen</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Deel een bestand vanaf je computer</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Link delen</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Deel een weblink of webvideo</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Media delen</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Deel foto&apos;s en video&apos;s vanaf je apparaat</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenteren</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Video uploaden...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Weblink toevoegen...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Bestand uploaden...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Uploadfout!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Uploaden mislukt. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Upload geannuleerd!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Upload geannuleerd. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Bestand wordt geüpload...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Weet je zeker dat je deze video uit de gedeelde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dit kan niet ongedaan worden gemaakt en wordt verwijderd uit de gedeelde items van alle verbonden deelnemers.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Weet je zeker dat je deze weblink uit de gedeelde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Weet je zeker dat je dit bestand uit de gedeelde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-bestand</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Afbeeldingsbestand</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audiobestand</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Tekstbestand</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Pdf-bestand</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Kies een bestand</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 gedownload</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Weblink delen</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Voer het adres van een webpagina of webvideo in.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Deze wordt toegevoegd aan de gedeelde items van elke deelnemer.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Voer een geldig webadres in</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Je bent uitgenodigd om te presenteren</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Iemand heeft je uitgenodigd om je scherm te delen op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Wat wil je doen?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Je bent uitgenodigd om te delen</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Iemand heeft je uitgenodigd om je scherm te delen op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rasterweergave is ingeschakeld</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Meerdere deelnemers kunnen tegelijk hun scherm delen.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Scherm delen…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Je deelt je scherm in de rasterweergave.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Delen pauzeren</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Delen hervatten</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Delen stoppen</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Scherm delen gepauzeerd…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Je scherm is verborgen in de rasterweergave en niet zichtbaar op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Je bestand kan nu niet worden toegevoegd</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Er wordt al een ander bestand naar de sessie geüpload. Wacht tot de upload klaar is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Kies de kwaliteit van het scherm dat je deelt.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Snellere, stabielere prestaties&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Streamingkwaliteit is ingesteld op 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hogere kwaliteit, kan prestaties vertragen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Streamingkwaliteit is ingesteld op 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (aanbevolen)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Mijn keuze onthouden en als standaard instellen</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Stel je standaard streamingkwaliteit in:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Je kunt dit later wijzigen in de instellingen.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Je scherm wordt gedeeld...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Je scherm wordt nu gepresenteerd op het scherm in de ruimte</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Wachten op goedkeuring</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Na goedkeuring wordt je scherm op het scherm in de ruimte weergegeven</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Scherm delen geweigerd</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>De moderator heeft geweigerd je scherm op het scherm in de ruimte te tonen.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Deel je scherm op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nee, bedankt</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Deel je scherm in het raster op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Tik op de cirkel om je scherm te delen</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Tik op de cirkel om het delen te stoppen</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Stop met het delen van je scherm voordat je aan een sessie deelneemt.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Je hebt de sessie verlaten. Stop met het delen van je scherm.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Je presenteert niet meer. Stop met het delen van je scherm door op de cirkel in de app of in de statusbalk van je telefoon te tikken.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Taal wijzigen (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>De taal van de app wordt ingesteld op %1. Pas de wijziging toe om te bevestigen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Taalkeuze:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessie vol</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Helaas is het maximale aantal deelnemers van de sessie bereikt. Wacht tot er een plek vrijkomt en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Inloggen als moderator niet ondersteund</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Het scherm in de ruimte van deze sessie ondersteunt inloggen als moderator niet. Werk de software ervan bij.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderatormodus vereist</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Schakel de moderatormodus in op het scherm in de ruimte om deze sessie te modereren.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Aanmelding verlopen</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Je aanmelding is verlopen. Log opnieuw in.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kan niet inloggen</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Er is een probleem opgetreden bij het inloggen op je account. Neem contact op met je IT-beheerder.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Verbindingsprobleem</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Er is een onverwacht probleem opgetreden. Probeer het opnieuw en neem contact op met je IT-beheerder als het probleem blijft bestaan.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Probleem opgetreden</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Er is een probleem opgetreden met je vorige actie. Probeer het opnieuw of neem contact op met je systeembeheerder.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderatormodus is ingeschakeld</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Aantekeningen uitgeschakeld</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatormodus is ingeschakeld. Aantekeningen kunnen alleen worden toegevoegd door de huidige presentator en op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, begrepen</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presenteren uitgeschakeld</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatormodus is ingeschakeld. Gedeelde items kunnen alleen vanaf het scherm in de ruimte worden gepresenteerd.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Rasterweergave is actief, dus dit item kan niet worden gepresenteerd. Sluit eerst de rasterweergave als je dit item wilt presenteren.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>We hebben je toestemming nodig</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Scherm delen gepauzeerd</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Je scherm is pas weer op het scherm in de ruimte te zien als je hervat.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Toegang tot lokaal netwerk</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Sta toegang tot het lokale netwerk toe om schermen in de buurt te vinden.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Wachten tot de moderator je toelaat</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Lobbymodus is ingeschakeld</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videobestand</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Kies wat je wilt delen</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Venster (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Audio delen</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Bediening op afstand starten</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Scherm wordt bediend</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Bediening op afstand gestopt</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Bediening op afstand is gestopt op het scherm in de ruimte. Je kunt het scherm niet meer op afstand bedienen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Bediening op afstand beëindigd</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Een onverwacht probleem heeft de bediening op afstand van het scherm in de ruimte beëindigd.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Probleem met bediening op afstand</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Er is een probleem opgetreden bij het ophalen van het scherm in de ruimte voor bediening op afstand. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Scherm in de ruimte wordt uitgezonden</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Het scherm in de ruimte wordt live uitgezonden. Bekijk de uitzending als je het van dichterbij wilt zien, of neem deel aan de sessie als je je scherm wilt delen.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Uitzending bekijken</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Beschikbare schermen</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>We hebben &lt;b&gt;1&lt;/b&gt; scherm in de buurt gevonden</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>We hebben &lt;b&gt;%1&lt;/b&gt; schermen in de buurt gevonden</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Bekijk maximaal %1 deelnemers op het scherm in de ruimte.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Moderatormodus inschakelen</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Kan niet verbinden als moderator. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Schakel de moderatormodus in op het scherm in de ruimte om deze sessie te modereren.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Het scherm in de ruimte heeft een software-update nodig voordat je deze sessie kunt modereren.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Het scherm in de ruimte heeft een software-update nodig om de moderatormodus te ondersteunen.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Te veel deelnemers</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Het modereren van een sessie met een onbeperkt aantal deelnemers wordt nog niet ondersteund.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Kies je regio</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Kies je regio om verbinding te maken met de juiste server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Verenigde Staten en de rest van de wereld</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Alleen Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Deel je scherm</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Maak verbinding met de sessie om je scherm te delen.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Bedien je sessie</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Nodig deelnemers uit om te delen en neem de regie over je sessie</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Voer de ID in die op het scherm in de ruimte staat</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>bijv. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Voer een naam in, dat mag alles zijn</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Er is een probleem opgetreden</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Er is een probleem opgetreden bij het verbinden.&lt;br&gt;&lt;br&gt;Controleer je internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Voordat je een sessie kunt bedienen, moet je het scherm in de ruimte bijwerken naar de nieuwste versie.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Moderatormodus inschakelen</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Voordat je de sessie kunt bedienen, moet je eerst de moderatormodus inschakelen.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Schakel op het scherm in de ruimte de moderatormodus in via Instellingen &gt; Sessiebeheer en maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Verbinden mislukt</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Er is een probleem opgetreden bij het verbinden. Zorg dat deze app en het scherm in de ruimte de nieuwste versie hebben.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Zorg na het bijwerken dat de moderatormodus is ingeschakeld via Instellingen &gt; Sessiebeheer en maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Onbeperkte verbindingen worden nog niet ondersteund</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Als onbeperkte verbindingen zijn ingeschakeld, kan de sessie alleen vanaf het scherm in de ruimte worden bediend.&lt;br/&gt;&lt;br/&gt;Ga om door te gaan naar het scherm in de ruimte en schakel onbeperkte verbindingen uit via Instellingen &gt; Sessiebeheer.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Toegang tot lokaal netwerk vereist</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Open de instellingen en sta deze app toegang tot het lokale netwerk toe om verbinding te maken.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Weet je zeker dat je deze sessie nu wilt verlaten?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Je kunt opnieuw deelnemen met de sessie-ID zolang de sessie niet is afgelopen. Download de gedeelde items die je nodig hebt voordat je vertrekt.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Scherm delen geweigerd</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Je scherm delen is niet goedgekeurd door de moderator</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(jij)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Delen stoppen</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Er presenteert nu niemand</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Wachten op uitnodiging…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Deel je scherm of nodig iemand anders uit om te delen…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Je kunt je scherm alleen presenteren als je vanaf het scherm in de ruimte wordt uitgenodigd.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderatormodus is ingeschakeld. Je kunt je scherm alleen presenteren als je vanaf het scherm in de ruimte wordt uitgenodigd.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Als je klaar bent, kun je je scherm delen of het scherm in de ruimte bedienen.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Even geduld, of presenteer als eerste...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Website-URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Dit lijkt geen geldige weblink. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Link toevoegen</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Schakel touchback in zodat je je apparaat vanaf het scherm in de ruimte kunt bedienen.&lt;br&gt;&lt;b&gt;Let op:&lt;/b&gt; deze functie vereist een desktopsessie op X11 (Xorg); onder Wayland kan het scherm in de ruimte deze computer niet bedienen.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Je scherm kan in deze desktopsessie niet worden vastgelegd. Als je het wilt delen, log je uit en kies je op het inlogscherm een sessie op X11 (Xorg).</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>De identiteit van het scherm in de ruimte is gewijzigd</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Het scherm in de ruimte op %1 toont een ander certificaat dan eerder. Dat gebeurt als het scherm opnieuw is ingesteld of opnieuw is geïnstalleerd, of als een ander scherm nu zijn adres heeft, maar het kan ook betekenen dat iemand de verbinding onderschept. Maak alleen verbinding als je dit scherm vertrouwt.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Vorige vingerafdruk (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nieuwe vingerafdruk (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Vertrouwen en verbinden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>%1 groot tonen in het raster</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>%1 op normale grootte tonen in het raster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Zwarte pen</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Rode pen</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blauwe pen</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Groene pen</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Gele pen</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Terugspringen</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Video stoppen</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video afspelen</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Video pauzeren</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Vooruitspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startscherm</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Opnieuw starten vereist</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Het laatste gesprek kon niet worden gesloten. Start %1 opnieuw om deel te nemen aan een vergadering.</translation>
    </message>
</context>
</TS>
