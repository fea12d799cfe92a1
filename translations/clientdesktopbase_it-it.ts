<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Abbandona la sessione</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Vuoi davvero abbandonare questa sessione?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Abbandona</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Si è verificato un problema!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Si è verificato un errore nel servizio di segnalazione, quindi non è stato possibile connettersi al ricevitore. Riprova più tardi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Partecipa a una sessione</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Inserisci l&apos;ID riunione mostrato sullo schermo della sala per partecipare alla sessione.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Partecipa come moderatore</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Inserisci l&apos;ID riunione mostrato sullo schermo della sala per moderare la sessione.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Connessione come:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID riunione</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Inserisci l&apos;ID riunione</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Il tuo nome è visibile agli altri partecipanti.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Il tuo nome è visibile ai partecipanti della sessione.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Sei un docente?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Accedi come docente</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Inserisci un ID riunione valido</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Inserisci un nome da 1 a 16 caratteri</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Serve aiuto?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Una soluzione &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementi condivisi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Nessuno sta presentando al momento</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Nessuno sta presentando al momento. Puoi condividere il tuo schermo o controllare da remoto lo schermo della sala.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Condividi per primo il tuo schermo</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Stai moderando questa sessione</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Puoi controllare da remoto lo schermo della sala</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Condividi il mio schermo</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Invita un partecipante</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>In attesa di %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>In attesa che il partecipante condivida lo schermo o presenti un video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID riunione: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Presentazione del video...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Questo video è attualmente visualizzato sullo schermo della sala</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Presentazione del link web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Questo link web è attualmente visualizzato sullo schermo della sala</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Presentazione dello schermo...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Lo schermo di %1 è attualmente visualizzato sullo schermo della sala</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Pronto per la riproduzione</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Riproduzione...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Interrompi presentazione</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>La vista a griglia è attiva</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Più partecipanti possono condividere contemporaneamente il proprio schermo sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Vuoi davvero cancellare tutte le annotazioni?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>L&apos;operazione non può essere annullata: le annotazioni di tutti i partecipanti verranno rimosse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio e video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Disattiva l&apos;audio del computer durante la condivisione</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Durante la condivisione, l&apos;audio del computer viene riprodotto solo sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Controllo touchback</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Frequenza fotogrammi elevata</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Condividi lo schermo con una frequenza fotogrammi più alta per un video più fluido.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Richiede più larghezza di banda e potenza di elaborazione.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Imposta proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Audio e video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Videocamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Qualità dello streaming</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Seleziona la qualità dello streaming:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Rileva automaticamente le impostazioni proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Usa script di configurazione automatica</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configura il proxy manualmente</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Indirizzo dello script</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tipo di proxy</translation>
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
        <translation>Indirizzo host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Se il proxy richiede una password:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Parametri proxy incompleti</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Inserisci l&apos;indirizzo dello script di configurazione automatica.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Quando configuri un proxy manualmente, «Indirizzo host» e «Porta» sono campi obbligatori. Inserisci i dati del proxy e riprova.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Quando configuri un proxy manualmente, assicurati di aver inserito nome utente e password. Controlla e riprova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipo di errore: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Il proxy è stato impostato correttamente.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Non è stato possibile applicare le impostazioni proxy. Controllale e riprova.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) è ora disponibile; hai installato la versione %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vuoi scaricarla ora?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Ci vorrà solo un minuto...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>È disponibile un aggiornamento per il client autonomo di %1. Visita %2 per ottenere la versione più recente.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Uscita dalla sessione...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Vuoi davvero abbandonare questa sessione e uscire da %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Esci dalla sessione</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 sta presentando</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Qualcun altro sta presentando. Fai clic su «Diventa relatore» se vuoi prendere il controllo e condividere il tuo schermo sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Diventa relatore</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Cosa vuoi presentare?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Presenta foto</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Qualcun altro sta presentando. Vuoi subentrare e presentare sullo schermo della sala?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista a griglia</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Esci dalla vista a griglia</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Aggiunto alla griglia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Nota: quando inviti qualcuno a condividere, tutto ciò che è attivo sullo schermo della sala verrà interrotto.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invita un partecipante a condividere il proprio schermo.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Visualizza fino a %1 partecipanti contemporaneamente sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Conferma la connessione</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Devi confermare la connessione sullo schermo della sala prima di poter controllare questa sessione.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Imposta te stesso come moderatore</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Per controllare questa sessione, imposta te stesso come moderatore sullo schermo della sala.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Tu)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>In condivisione</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Rimuovi partecipante</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Vuoi davvero rimuovere %1 dalla sessione?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Sì, rimuovi</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Uscendo dalla vista a griglia si interrompe la condivisione dello schermo di tutti i partecipanti. Vuoi davvero uscire e tornare alla schermata iniziale dello schermo della sala?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Sì, esci</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Interrompi controllo remoto</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>La vista a griglia non può essere usata mentre il controllo remoto è attivo.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Per aprire la vista a griglia, devi smettere di controllare lo schermo della sala.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Interrompi controllo</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Condividi file e link web con gli altri partecipanti</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Non è ancora stato condiviso nulla</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Carica per primo un file o condividi un link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Non è ancora stato condiviso alcun video</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Carica un file video dal tuo computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Non è ancora stato condiviso alcun link</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Condividi un link web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Non è ancora stato condiviso nessun altro file</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Condividi per primo un documento, un PDF, un&apos;immagine ecc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Tutti gli elementi condivisi verranno rimossi al termine della sessione.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Condividi un file</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Condividi un file dal tuo computer</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Condividi un link</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Condividi un link web o un video web</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Condividi contenuti multimediali</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Condividi foto e video dal tuo dispositivo</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Caricamento del video...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Aggiunta del link web...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Caricamento del file...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Errore di caricamento!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Caricamento non riuscito. Riprova</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Caricamento annullato!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Caricamento annullato. Riprova</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Caricamento del file...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Vuoi davvero rimuovere questo video dagli elementi condivisi?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>L&apos;operazione non può essere annullata e l&apos;elemento verrà rimosso dagli elementi condivisi di tutti i partecipanti connessi.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Vuoi davvero rimuovere questo link web dagli elementi condivisi?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Vuoi davvero rimuovere questo file dagli elementi condivisi?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>File ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 scaricato</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Condividi un link web</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Inserisci l&apos;indirizzo di una pagina web o di un video web.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Viene aggiunto agli elementi condivisi di ogni partecipante.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Inserisci un indirizzo web valido</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sei stato invitato a presentare</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Qualcuno ti ha invitato a condividere il tuo schermo sullo schermo della sala.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Sei stato invitato a condividere</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Qualcuno ti ha invitato a condividere il tuo schermo sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>La vista a griglia è stata attivata</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Più partecipanti possono condividere il proprio schermo contemporaneamente.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Condivisione dello schermo…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Stai condividendo il tuo schermo nella vista a griglia.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Metti in pausa</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Riprendi condivisione</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Condivisione dello schermo in pausa…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Il tuo schermo è nascosto nella vista a griglia e non è visibile sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Impossibile aggiungere il file in questo momento</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>È in corso il caricamento di un altro file nella sessione. Attendi il completamento e riprova.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Scegli la qualità dello schermo condiviso.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Prestazioni più rapide e stabili&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>La qualità dello streaming è impostata su 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Qualità superiore, può rallentare le prestazioni&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>La qualità dello streaming è impostata su 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (consigliata)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Ricorda la mia scelta e impostala come predefinita</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Imposta la qualità di streaming predefinita:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Potrai modificarla in seguito nelle impostazioni.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Condivisione dello schermo...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Il tuo schermo è attualmente presentato sullo schermo della sala</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>In attesa di approvazione</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Dopo l&apos;approvazione, il tuo schermo verrà mostrato sullo schermo della sala</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Condivisione schermo rifiutata</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Il moderatore ha rifiutato di mostrare il tuo schermo sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Condividi il tuo schermo sullo schermo della sala.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Condividi il tuo schermo nella griglia dello schermo della sala.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Tocca il cerchio per condividere lo schermo</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Tocca il cerchio per interrompere la condivisione</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Interrompi la condivisione dello schermo prima di partecipare a una sessione.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Hai abbandonato la sessione. Interrompi la condivisione dello schermo.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Non stai più presentando. Interrompi la condivisione dello schermo toccando il cerchio nell&apos;app o nella barra di stato del telefono.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Cambia lingua (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>La lingua dell&apos;applicazione verrà impostata su %1. Applica per confermare la modifica.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selezione della lingua:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessione piena</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>È stato raggiunto il numero massimo di partecipanti alla sessione. Attendi che si liberi un posto e riprova.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Accesso come moderatore non supportato</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Lo schermo della sala di questa sessione non supporta l&apos;accesso come moderatore. Aggiornane il software.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Modalità moderatore necessaria</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Per moderare questa sessione, attiva la modalità moderatore sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Accesso scaduto</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>L&apos;accesso è scaduto. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Impossibile accedere</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Si è verificato un problema durante l&apos;accesso al tuo account. Contatta l&apos;amministratore IT.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problema di connessione</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Si è verificato un problema imprevisto. Riprova e, se il problema persiste, contatta l&apos;amministratore IT.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Si è verificato un problema con l&apos;ultima azione. Riprova o contatta l&apos;amministratore di sistema.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>La modalità moderatore è attiva</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Annotazioni disattivate</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>La modalità moderatore è attiva. Le annotazioni possono essere aggiunte solo dal relatore corrente e dallo schermo della sala.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, ho capito</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentazione disattivata</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>La modalità moderatore è attiva. Gli elementi condivisi possono essere presentati solo dallo schermo della sala.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>La vista a griglia è attiva, quindi la presentazione di questo elemento è disattivata. Per presentarlo, devi prima uscire dalla vista a griglia.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Ci serve la tua autorizzazione</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Condivisione dello schermo in pausa</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Il tuo schermo non è visibile sullo schermo della sala finché non riprendi.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Accesso alla rete locale</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Consenti l&apos;accesso alla rete locale per trovare gli schermi nelle vicinanze.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>In attesa che il moderatore ti faccia entrare</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>La modalità sala d&apos;attesa è attiva</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Scegli cosa condividere</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Finestra (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Condividi audio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Avvio del controllo remoto</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Controllo dello schermo</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Controllo remoto interrotto</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Il controllo remoto è stato interrotto sullo schermo della sala. Non puoi più controllare lo schermo da remoto.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Controllo remoto terminato</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Un problema imprevisto ha terminato il controllo remoto dello schermo della sala.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problema di controllo remoto</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Si è verificato un problema durante il recupero dello schermo della sala per il controllo remoto. Riprova.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Trasmissione dello schermo della sala</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>È in corso una trasmissione in diretta dello schermo della sala. Guarda la trasmissione se vuoi vedere più da vicino, oppure partecipa alla sessione se sei qui per condividere il tuo schermo.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Guarda la trasmissione</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Schermi disponibili</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Abbiamo trovato &lt;b&gt;1&lt;/b&gt; schermo nelle vicinanze</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Abbiamo trovato &lt;b&gt;%1&lt;/b&gt; schermi nelle vicinanze</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Visualizza fino a %1 partecipanti sullo schermo della sala.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Attiva la modalità moderatore</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Impossibile connettersi come moderatore. Riprova.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Attiva la modalità moderatore sullo schermo della sala per moderare questa sessione.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Lo schermo della sala richiede un aggiornamento software prima che tu possa moderare questa sessione.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Lo schermo della sala richiede un aggiornamento software per supportare la modalità moderatore.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Troppi partecipanti</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>La moderazione di una sessione con partecipanti illimitati non è ancora supportata.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Seleziona la tua area geografica</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Scegli la tua area geografica per connetterti al server corretto.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Stati Uniti e resto del mondo</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Solo Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Condividi il tuo schermo</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Connettiti alla sessione per condividere il tuo schermo.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controlla la tua sessione</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invita i partecipanti a condividere e prendi il controllo della sessione</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Inserisci l&apos;ID mostrato sullo schermo della sala</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>ad es. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Inserisci un nome, quello che preferisci</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Si è verificato un problema durante il tentativo di connessione.&lt;br&gt;&lt;br&gt;Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Prima di poter controllare una sessione, devi aggiornare lo schermo della sala all&apos;ultima versione.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Attiva la modalità moderatore</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Prima di poter controllare la sessione, devi attivare la modalità moderatore.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Sullo schermo della sala attiva la modalità moderatore in Impostazioni &gt; Gestione sessioni, quindi connettiti di nuovo.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Si è verificato un problema durante il tentativo di connessione. Assicurati che questa app e lo schermo della sala siano aggiornati all&apos;ultima versione.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Dopo l&apos;aggiornamento, assicurati che la modalità moderatore sia attiva in Impostazioni &gt; Gestione sessioni, quindi connettiti di nuovo.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Le connessioni illimitate non sono ancora supportate</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Con le connessioni illimitate attive, la sessione può essere controllata solo dallo schermo della sala.&lt;br/&gt;&lt;br/&gt;Per continuare, vai sullo schermo della sala e disattiva le connessioni illimitate in Impostazioni &gt; Gestione sessioni.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>È necessario l&apos;accesso alla rete locale</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Per connetterti, apri le impostazioni e consenti l&apos;accesso alla rete locale per questa app.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Vuoi davvero abbandonare questa sessione ora?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Puoi rientrare con l&apos;ID sessione finché la sessione non termina. Scarica gli elementi condivisi che ti servono prima di uscire.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Condivisione schermo negata</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>La condivisione dello schermo non è stata approvata dal moderatore</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(tu)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Nessuno sta presentando ora</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>In attesa di invito…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Condividi il tuo schermo o invita qualcun altro a condividere…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Puoi presentare il tuo schermo solo quando vieni invitato dallo schermo della sala.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>La modalità moderatore è attiva. Puoi presentare il tuo schermo solo quando vieni invitato dallo schermo della sala.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Quando sei pronto, puoi condividere il tuo schermo o controllare lo schermo della sala.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Attendi, oppure presenta per primo...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL del sito web</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Questo link web non sembra valido. Riprova</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Aggiungi link</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Attiva il touchback per poter controllare il tuo dispositivo dallo schermo della sala.&lt;br&gt;&lt;b&gt;Nota:&lt;/b&gt; questa funzione richiede una sessione desktop su X11 (Xorg); con Wayland lo schermo della sala non può controllare questo computer.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Non è possibile acquisire il tuo schermo in questa sessione desktop. Per condividerlo, termina la sessione utente e, nella schermata di accesso, scegli una sessione su X11 (Xorg).</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>L&apos;identità dello schermo della sala è cambiata</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Lo schermo della sala all&apos;indirizzo %1 presenta un certificato diverso da quello presentato in precedenza. Succede quando lo schermo è stato ripristinato o reinstallato, o quando un altro schermo ha ora il suo indirizzo, ma può anche significare che qualcuno sta intercettando la connessione. Connettiti solo se ti fidi di questo schermo.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Impronta digitale precedente (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nuova impronta digitale (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Fidati e connetti</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Mostra %1 in grande nella griglia</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Mostra %1 a dimensione normale nella griglia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Penna nera</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Penna rossa</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Penna blu</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Penna verde</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Penna gialla</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Vai indietro</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Interrompi il video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Riproduci il video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Metti in pausa il video</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Non è stato possibile chiudere l’ultima chiamata. Riavvia %1 per partecipare a una riunione.</translation>
    </message>
</context>
</TS>
