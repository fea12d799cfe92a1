<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Möchten Sie diese Sitzung wirklich verlassen?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Es ist ein Problem aufgetreten!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Beim Signalisierungsdienst ist ein Fehler aufgetreten, daher konnte keine Verbindung zum Empfänger hergestellt werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Geben Sie die auf dem Raumbildschirm angezeigte Meeting-ID ein, um der Sitzung beizutreten.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Als Moderator beitreten</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Geben Sie die auf dem Raumbildschirm angezeigte Meeting-ID ein, um die Sitzung zu moderieren.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Verbinden als:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Meeting-ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Meeting-ID eingeben</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Ihr Name wird den anderen Teilnehmern angezeigt.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Ihr Name wird den Teilnehmern der Sitzung angezeigt.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Sind Sie Lehrkraft?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Als Lehrkraft anmelden</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Bitte geben Sie eine gültige Meeting-ID ein</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Bitte geben Sie einen Namen mit 1 bis 16 Zeichen ein</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Hilfe benötigt?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Eine Lösung von &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Geteilte Elemente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Zurzeit präsentiert niemand</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Zurzeit präsentiert niemand. Sie können Ihren Bildschirm teilen oder den Raumbildschirm fernsteuern.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Teilen Sie als Erster Ihren Bildschirm</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Sie moderieren diese Sitzung</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Sie können den Raumbildschirm fernsteuern</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Meinen Bildschirm teilen</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Teilnehmer einladen</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Warten auf %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Warten, bis der Teilnehmer seinen Bildschirm teilt oder ein Video präsentiert.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Meeting-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video wird präsentiert...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Dieses Video wird gerade auf dem Raumbildschirm angezeigt</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Weblink wird präsentiert...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Dieser Weblink wird gerade auf dem Raumbildschirm angezeigt</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Bildschirm wird präsentiert...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Der Bildschirm von %1 wird gerade auf dem Raumbildschirm angezeigt</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Bereit zur Wiedergabe</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Wird wiedergegeben...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Präsentation beenden</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Rasteransicht ist aktiv</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Mehrere Teilnehmer können ihre Bildschirme gleichzeitig auf dem Raumbildschirm teilen.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Möchten Sie wirklich alle Anmerkungen löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dies kann nicht rückgängig gemacht werden, die Anmerkungen aller Teilnehmer werden entfernt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio und Video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Meinen Computer beim Teilen stummschalten</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Der Ton Ihres Computers wird beim Teilen nur auf dem Raumbildschirm wiedergegeben.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-Steuerung</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Hohe Bildrate</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Teilen Sie Ihren Bildschirm mit einer höheren Bildrate für flüssigere Videos.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Dies benötigt mehr Netzwerkbandbreite und Rechenleistung.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Audio und Video</translation>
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
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Streaming-Qualität</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Streaming-Qualität auswählen:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Proxy-Einstellungen automatisch erkennen</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Skript für automatische Konfiguration verwenden</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Proxy manuell einrichten</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Skriptadresse</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy-Typ</translation>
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
        <translation>Hostadresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Falls der Proxy ein Passwort erfordert:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Unvollständige Proxy-Angaben</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Bitte geben Sie die Adresse des Skripts für die automatische Konfiguration ein.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Bei der manuellen Einrichtung eines Proxys sind „Hostadresse“ und „Port“ Pflichtfelder. Bitte geben Sie Ihre Proxy-Daten ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Stellen Sie bei der manuellen Einrichtung eines Proxys sicher, dass Sie Benutzername und Passwort eingegeben haben. Bitte prüfen Sie die Angaben und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Fehlertyp: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Ihr Proxy wurde erfolgreich festgelegt.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Die Proxy-Einstellungen konnten nicht übernommen werden. Bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) ist jetzt verfügbar – installiert ist %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Möchten Sie sie jetzt herunterladen?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Dies dauert nur eine Minute...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Für den eigenständigen %1-Client ist ein Update verfügbar. Die neueste Version erhalten Sie unter %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Sitzung wird verlassen...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Möchten Sie diese Sitzung wirklich verlassen und %1 beenden?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 präsentiert</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Jemand anderes präsentiert gerade. Klicken Sie auf „Präsentieren“, wenn Sie übernehmen und Ihren Bildschirm auf dem Raumbildschirm teilen möchten.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Präsentieren</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Was möchten Sie präsentieren?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Fotos präsentieren</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Jemand anderes präsentiert gerade. Möchten Sie übernehmen und auf dem Raumbildschirm präsentieren?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Rasteransicht beenden</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Zum Raster hinzugefügt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Hinweis: Wenn Sie jemanden zum Teilen einladen, wird alles beendet, was gerade auf dem Raumbildschirm aktiv ist.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Laden Sie einen Teilnehmer ein, seinen Bildschirm zu teilen.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Zeigen Sie bis zu %1 Teilnehmer gleichzeitig auf dem Raumbildschirm an.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Verbindung bestätigen</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Sie müssen Ihre Verbindung auf dem Raumbildschirm bestätigen, bevor Sie diese Sitzung steuern können.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Als Moderator festlegen</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Um diese Sitzung zu steuern, legen Sie sich bitte auf dem Raumbildschirm als Moderator fest.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Sie)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Teilt</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Möchten Sie %1 wirklich aus der Sitzung entfernen?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, entfernen</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Wenn Sie die Rasteransicht beenden, endet die Bildschirmfreigabe aller Teilnehmer. Möchten Sie die Rasteransicht wirklich beenden und zur Startseite des Raumbildschirms zurückkehren?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, beenden</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Fernsteuerung beenden</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Die Rasteransicht kann nicht verwendet werden, während die Fernsteuerung aktiv ist.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Um die Rasteransicht zu öffnen, müssen Sie die Steuerung des Raumbildschirms beenden.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Steuerung beenden</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Dateien und Weblinks mit anderen Teilnehmern teilen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Noch wurde nichts geteilt</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Laden Sie als Erster eine Datei hoch oder teilen Sie einen Link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Noch wurden keine Videos geteilt</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Laden Sie eine Videodatei von Ihrem Computer hoch...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Noch wurden keine Links geteilt</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Teilen Sie einen Weblink...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Noch wurden keine sonstigen Dateien geteilt</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Teilen Sie als Erster ein Dokument, eine PDF-Datei, ein Bild usw...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Bitte beachten Sie: Alle geteilten Elemente werden entfernt, wenn Ihre Sitzung endet.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Datei teilen</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Eine Datei von Ihrem Computer teilen</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Link teilen</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Einen Weblink oder ein Webvideo teilen</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Medien teilen</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Fotos und Videos von Ihrem Gerät teilen</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Präsentieren</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Video wird hochgeladen...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Weblink wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Datei wird hochgeladen...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Fehler beim Hochladen!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Hochladen fehlgeschlagen. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Hochladen abgebrochen!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Hochladen abgebrochen. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Datei wird hochgeladen...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Möchten Sie dieses Video wirklich aus den geteilten Elementen entfernen?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dies kann nicht rückgängig gemacht werden und wird aus den geteilten Elementen aller verbundenen Teilnehmer entfernt.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Möchten Sie diesen Weblink wirklich aus den geteilten Elementen entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Möchten Sie diese Datei wirklich aus den geteilten Elementen entfernen?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP-Datei</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 heruntergeladen</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Weblink teilen</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Geben Sie die Adresse einer Webseite oder eines Webvideos ein.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Er wird zu den geteilten Elementen aller Teilnehmer hinzugefügt.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Bitte geben Sie eine gültige Webadresse ein</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sie wurden zum Präsentieren eingeladen</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Jemand hat Sie eingeladen, Ihren Bildschirm auf dem Raumbildschirm zu teilen.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Sie wurden zum Teilen eingeladen</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Jemand hat Sie eingeladen, Ihren Bildschirm auf dem Raumbildschirm zu teilen.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rasteransicht wurde aktiviert</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Mehrere Teilnehmer können ihren Bildschirm gleichzeitig teilen.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Bildschirm wird geteilt…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Sie teilen Ihren Bildschirm in der Rasteransicht.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Teilen pausieren</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Teilen fortsetzen</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Teilen beenden</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Bildschirmfreigabe pausiert…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ihr Bildschirm ist in der Rasteransicht ausgeblendet und auf dem Raumbildschirm nicht zu sehen.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Ihre Datei kann zurzeit nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Eine andere Datei wird gerade in die Sitzung hochgeladen. Bitte warten Sie, bis das Hochladen abgeschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Wählen Sie die Qualität des geteilten Bildschirms.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schnellere, stabilere Leistung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Die Streaming-Qualität ist auf 720p eingestellt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Höhere Qualität, kann die Leistung beeinträchtigen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Die Streaming-Qualität ist auf 1080p eingestellt</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (empfohlen)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Auswahl merken und als Standard festlegen</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Standard-Streaming-Qualität festlegen:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Sie können dies später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Ihr Bildschirm wird geteilt...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Ihr Bildschirm wird gerade auf dem Raumbildschirm präsentiert</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Warten auf Freigabe</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Nach der Freigabe wird Ihr Bildschirm auf dem Raumbildschirm angezeigt</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Bildschirmfreigabe abgelehnt</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Der Moderator hat die Anzeige Ihres Bildschirms auf dem Raumbildschirm abgelehnt.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Teilen Sie Ihren Bildschirm auf dem Raumbildschirm.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nein danke</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Teilen Sie Ihren Bildschirm im Raster auf dem Raumbildschirm.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Tippen Sie auf den Kreis, um den Bildschirm zu teilen</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Tippen Sie auf den Kreis, um das Teilen zu beenden</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Bitte beenden Sie die Bildschirmfreigabe, bevor Sie einer Sitzung beitreten.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Sie haben die Sitzung verlassen. Bitte beenden Sie die Bildschirmfreigabe.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Sie präsentieren nicht mehr. Bitte beenden Sie die Bildschirmfreigabe, indem Sie in der App oder in der Statusleiste Ihres Telefons auf den Kreis tippen.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Sprache ändern (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Die Sprache der Anwendung wird auf %1 umgestellt. Bitte klicken Sie auf „Übernehmen“, um die Änderung zu bestätigen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Sprachauswahl:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sitzung voll</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Die maximale Teilnehmerzahl der Sitzung ist leider erreicht. Warten Sie, bis ein Platz frei wird, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Anmeldung als Moderator nicht unterstützt</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Der Raumbildschirm dieser Sitzung unterstützt keine Anmeldung als Moderator. Bitte aktualisieren Sie seine Software.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderatormodus erforderlich</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Um diese Sitzung zu moderieren, schalten Sie auf dem Raumbildschirm den Moderatormodus ein.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Anmeldung abgelaufen</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Ihre Anmeldung ist abgelaufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Anmeldung nicht möglich</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Bei der Anmeldung bei Ihrem Konto ist ein Problem aufgetreten. Bitte wenden Sie sich an Ihre IT-Abteilung.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Verbindungsproblem</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Ein unerwartetes Problem ist aufgetreten. Bitte versuchen Sie es erneut. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihre IT-Abteilung.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Problem aufgetreten</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Bei Ihrer letzten Aktion ist ein Problem aufgetreten. Bitte versuchen Sie es erneut oder wenden Sie sich an Ihren Systemadministrator.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderatormodus ist aktiviert</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anmerkungen deaktiviert</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Der Moderatormodus ist aktiviert. Anmerkungen können nur vom aktuellen Präsentator und am Raumbildschirm hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, verstanden</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Präsentieren deaktiviert</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Der Moderatormodus ist aktiviert. Geteilte Elemente können nur vom Raumbildschirm aus präsentiert werden.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Die Rasteransicht ist aktiv, daher kann dieses Element nicht präsentiert werden. Um es zu präsentieren, beenden Sie zuerst die Rasteransicht.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Wir benötigen Ihre Erlaubnis</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Bildschirmfreigabe pausiert</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Ihr Bildschirm ist auf dem Raumbildschirm erst wieder zu sehen, wenn Sie fortsetzen.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Zugriff auf lokales Netzwerk</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Erlauben Sie den Zugriff auf das lokale Netzwerk, um Bildschirme in der Nähe zu finden.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Warten, bis der Moderator Sie einlässt</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Lobby-Modus ist aktiviert</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videodatei</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Auswählen, was geteilt werden soll</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Gesamter Bildschirm</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Fenster (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Audio teilen</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Fernsteuerung wird gestartet</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Bildschirm wird gesteuert</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Fernsteuerung beendet</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Die Fernsteuerung wurde am Raumbildschirm beendet. Sie können den Bildschirm nicht mehr fernsteuern.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fernsteuerung beendet</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Ein unerwartetes Problem hat die Fernsteuerung des Raumbildschirms beendet.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem mit der Fernsteuerung</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Beim Abrufen des Bildes vom Raumbildschirm für die Fernsteuerung ist ein Problem aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Übertragung des Raumbildschirms</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Der Raumbildschirm wird live übertragen. Sehen Sie sich die Übertragung an, wenn Sie genauer hinsehen möchten, oder treten Sie der Sitzung bei, wenn Sie Ihren Bildschirm teilen möchten.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Übertragung ansehen</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Verfügbare Raumbildschirme</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Wir haben &lt;b&gt;1&lt;/b&gt; Bildschirm in der Nähe gefunden</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Wir haben &lt;b&gt;%1&lt;/b&gt; Bildschirme in der Nähe gefunden</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Zeigen Sie bis zu %1 Teilnehmer auf dem Raumbildschirm an.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Moderatormodus aktivieren</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Verbindung als Moderator nicht möglich. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Schalten Sie auf dem Raumbildschirm den Moderatormodus ein, um diese Sitzung zu moderieren.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Der Raumbildschirm benötigt ein Software-Update, bevor Sie diese Sitzung moderieren können.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Der Raumbildschirm benötigt ein Software-Update, um den Moderatormodus zu unterstützen.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Zu viele Teilnehmer</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Das Moderieren einer Sitzung mit unbegrenzt vielen Teilnehmern wird noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Region auswählen</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Wählen Sie Ihre Region, um sich mit dem richtigen Server zu verbinden.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA und restliche Welt</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Nur Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Bildschirm teilen</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Verbinden Sie sich mit der Sitzung, um Ihren Bildschirm zu teilen.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Sitzung steuern</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Laden Sie Teilnehmer zum Teilen ein und steuern Sie Ihre Sitzung</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Auf dem Raumbildschirm angezeigte ID eingeben</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>z. B. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Bitte geben Sie einen Namen ein, er ist frei wählbar</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Es ist ein Problem aufgetreten</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Beim Verbindungsversuch ist ein Problem aufgetreten.&lt;br&gt;&lt;br&gt;Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Bevor Sie eine Sitzung steuern können, müssen Sie den Raumbildschirm auf die neueste Version aktualisieren.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Moderatormodus aktivieren</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Bevor Sie die Sitzung steuern können, müssen Sie zuerst den Moderatormodus aktivieren.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Schalten Sie am Raumbildschirm unter Einstellungen &gt; Sitzungsverwaltung den Moderatormodus ein und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Beim Verbindungsversuch ist ein Problem aufgetreten. Bitte stellen Sie sicher, dass diese App und der Raumbildschirm auf dem neuesten Stand sind.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Stellen Sie nach dem Update sicher, dass der Moderatormodus unter Einstellungen &gt; Sitzungsverwaltung aktiviert ist, und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Unbegrenzte Verbindungen werden noch nicht unterstützt</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Wenn unbegrenzte Verbindungen aktiviert sind, kann die Sitzung nur vom Raumbildschirm aus gesteuert werden.&lt;br/&gt;&lt;br/&gt;Um fortzufahren, deaktivieren Sie am Raumbildschirm unter Einstellungen &gt; Sitzungsverwaltung die unbegrenzten Verbindungen.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Zugriff auf lokales Netzwerk erforderlich</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Um eine Verbindung herzustellen, öffnen Sie die Einstellungen und erlauben Sie dieser App den Zugriff auf das lokale Netzwerk.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Möchten Sie diese Sitzung jetzt wirklich verlassen?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Sie können der Sitzung mit der Sitzungs-ID wieder beitreten, bis sie endet. Bitte laden Sie benötigte geteilte Elemente vor dem Verlassen herunter.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Bildschirmfreigabe abgelehnt</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Ihre Bildschirmfreigabe wurde vom Moderator nicht genehmigt</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(Sie)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Teilen beenden</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Zurzeit präsentiert niemand</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Warten auf Einladung…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Teilen Sie Ihren Bildschirm oder laden Sie jemanden zum Teilen ein…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Sie können Ihren Bildschirm nur präsentieren, wenn Sie vom Raumbildschirm eingeladen werden.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Der Moderatormodus ist aktiviert. Sie können Ihren Bildschirm nur präsentieren, wenn Sie vom Raumbildschirm eingeladen werden.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Wenn Sie bereit sind, können Sie Ihren Bildschirm teilen oder den Raumbildschirm steuern.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Einen Moment noch, oder präsentieren Sie als Erster...</translation>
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
        <translation>Dies scheint kein gültiger Weblink zu sein. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Aktivieren Sie Touchback, damit Sie Ihr Gerät vom Raumbildschirm aus steuern können.&lt;br&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Diese Funktion erfordert eine Desktop-Sitzung unter X11 (Xorg); unter Wayland kann der Raumbildschirm diesen Computer nicht steuern.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Ihr Bildschirm kann in dieser Desktop-Sitzung nicht aufgenommen werden. Um ihn zu teilen, melden Sie sich ab und wählen Sie auf dem Anmeldebildschirm eine Sitzung unter X11 (Xorg).</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Die Identität des Raumbildschirms hat sich geändert</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Der Raumbildschirm unter %1 legt ein anderes Zertifikat vor als bisher. Das passiert, wenn der Bildschirm zurückgesetzt oder neu installiert wurde oder ein anderer Bildschirm jetzt seine Adresse hat. Es kann aber auch bedeuten, dass jemand die Verbindung abfängt. Verbinden Sie sich nur, wenn Sie diesem Bildschirm vertrauen.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Bisheriger Fingerabdruck (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Neuer Fingerabdruck (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Vertrauen und verbinden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>%1 im Raster groß anzeigen</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>%1 im Raster in normaler Größe anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Schwarzer Stift</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Roter Stift</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blauer Stift</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Grüner Stift</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Gelber Stift</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Zurückspringen</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Video beenden</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Video anhalten</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Vorspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Der letzte Anruf konnte nicht beendet werden. Bitte starten Sie %1 neu, um an einer Besprechung teilzunehmen.</translation>
    </message>
</context>
</TS>
