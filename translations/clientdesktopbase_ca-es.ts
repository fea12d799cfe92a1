<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Surt de la sessió</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Segur que vols sortir d&apos;aquesta sessió?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>S&apos;ha produït un problema!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>S&apos;ha produït un error en el servei de senyalització i no s&apos;ha pogut establir la connexió amb el receptor. Torna-ho a provar més tard.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Uneix-te a una sessió</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Introdueix l&apos;ID de reunió que apareix a la pantalla de la sala per unir-te a la sessió.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Uneix-te com a moderador</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Introdueix l&apos;ID de reunió que apareix a la pantalla de la sala per moderar la sessió.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Connectant com a:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID de reunió</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Introdueix l&apos;ID de reunió</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>El teu nom</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Introdueix el teu nom</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>El teu nom es mostra als altres participants.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>El teu nom es mostra als participants de la sessió.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecta</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>S&apos;està connectant...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Ets docent?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Inicia la sessió amb Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Inicia la sessió com a docent</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Introdueix un ID de reunió vàlid</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Introdueix un nom d&apos;1 a 16 caràcters</translation>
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
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Necessites ajuda?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privadesa</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Una solució d&apos;&lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessió</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elements compartits</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Llapis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Ara mateix no presenta ningú</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Ara mateix no presenta ningú. Pots compartir la pantalla o controlar la pantalla de la sala de manera remota.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Sigues el primer a compartir la pantalla</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Estàs moderant aquesta sessió</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Pots controlar la pantalla de la sala de manera remota</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Comparteix la meva pantalla</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Convida un participant</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control remot</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Esperant %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Esperant que el participant comparteixi la pantalla o presenti un vídeo.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID de reunió: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>S&apos;està presentant un vídeo...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Aquest vídeo es mostra ara a la pantalla de la sala</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>S&apos;està presentant un enllaç web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Aquest enllaç web es mostra ara a la pantalla de la sala</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>S&apos;està presentant una pantalla...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>La pantalla de %1 es mostra ara a la pantalla de la sala</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Llest per reproduir</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>S&apos;està reproduint...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Atura la presentació</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pissarra</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>La vista de quadrícula és activa</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Diversos participants poden compartir la pantalla alhora a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Segur que vols esborrar totes les anotacions?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Aquesta acció no es pot desfer; s&apos;eliminaran les anotacions de tots els participants</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Àudio i vídeo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmissió</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Silencia l&apos;ordinador mentre comparteixo</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>El so de l&apos;ordinador només es reprodueix a la pantalla de la sala mentre comparteixes.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Control tàctil remot</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Freqüència de fotogrames alta</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Comparteix la pantalla amb una freqüència de fotogrames més alta per a un vídeo més fluid.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Això consumeix més amplada de banda de xarxa i capacitat de processament.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Configura el servidor intermediari</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Àudio i vídeo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Càmera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micròfon</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altaveus</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Qualitat de transmissió</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Selecciona la qualitat de transmissió:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sense servidor intermediari</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Detecta automàticament la configuració del servidor intermediari</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Utilitza un script de configuració automàtica</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configura el servidor intermediari manualment</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Adreça de l&apos;script</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tipus de servidor intermediari</translation>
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
        <translation>Adreça de l&apos;amfitrió</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Si el servidor intermediari requereix una contrasenya:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;usuari</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplica</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Paràmetres del servidor intermediari incomplets</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Introdueix l&apos;adreça de l&apos;script de configuració automàtica.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Quan configures un servidor intermediari manualment, «Adreça de l&apos;amfitrió» i «Port» són camps obligatoris. Introdueix les dades del servidor intermediari i torna-ho a provar.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Quan configures un servidor intermediari manualment, assegura&apos;t d&apos;haver introduït el nom d&apos;usuari i la contrasenya. Comprova-ho i torna-ho a provar.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcte</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipus d&apos;error: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>El servidor intermediari s&apos;ha configurat correctament.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>No s&apos;ha pogut aplicar la configuració del servidor intermediari. Comprova-la i torna-ho a provar.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hi ha una versió nova disponible</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) ja està disponible; tens instal·lada la versió %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vols baixar-la ara?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Només trigarà un minut...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Baixa l&apos;actualització</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Recorda-m&apos;ho més tard</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>S&apos;està baixant l&apos;actualització...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualització disponible</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Hi ha una actualització disponible per al client autònom de %1. Visita %2 per obtenir la versió més recent.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprèn</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Posa en pausa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÚ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>S&apos;està sortint de la sessió...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Surt de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Segur que vols sortir d&apos;aquesta sessió i tancar %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Surt de la sessió</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 està presentant</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Una altra persona està presentant. Fes clic a «Converteix-me en presentador» si vols prendre el control i compartir la pantalla a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Converteix-me en presentador</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Què vols presentar?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Presenta fotos</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Una altra persona està presentant. Vols prendre el relleu i presentar a la pantalla de la sala?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista de quadrícula</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Surt de la vista de quadrícula</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Afegit a la quadrícula</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Nota: si convides algú a compartir, s&apos;aturarà tot el que estigui actiu a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Convida un participant a compartir la pantalla.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Mostra fins a %1 participants alhora a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirma la connexió</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Has de confirmar la connexió a la pantalla de la sala abans de poder controlar aquesta sessió.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Defineix-te com a moderador</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Per controlar aquesta sessió, defineix-te com a moderador a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Tu)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartint</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Comparteix</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convida</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Elimina el participant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Segur que vols eliminar %1 de la sessió?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Sí, elimina</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Si surts de la vista de quadrícula, tots els participants deixaran de compartir la pantalla. Segur que vols sortir i tornar a l&apos;inici de la pantalla de la sala?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Sí, surt</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Atura el control remot</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>La vista de quadrícula no es pot utilitzar mentre el control remot és actiu.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Per obrir la vista de quadrícula, has de deixar de controlar la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Deixa de controlar</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Comparteix fitxers i enllaços web amb altres participants</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enllaços</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altres</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Afegeix</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>S&apos;està afegint...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Encara no s&apos;ha compartit res</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Sigues el primer a pujar un fitxer o compartir un enllaç...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Encara no s&apos;han compartit vídeos</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Puja un fitxer de vídeo des de l&apos;ordinador...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Encara no s&apos;han compartit enllaços</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Comparteix un enllaç web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Encara no s&apos;han compartit altres fitxers</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Sigues el primer a compartir un document, un PDF, una imatge, etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Tingues en compte que tots els elements compartits s&apos;eliminaran quan acabi la sessió.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Comparteix un fitxer</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Comparteix un fitxer des de l&apos;ordinador</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Comparteix un enllaç</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Comparteix un enllaç web o un vídeo web</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Comparteix contingut multimèdia</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Comparteix fotos i vídeos des del dispositiu</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>S&apos;està pujant el vídeo...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>S&apos;està afegint l&apos;enllaç web...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>S&apos;està pujant el fitxer...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Error en pujar!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>No s&apos;ha pogut pujar. Torna-ho a provar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Pujada cancel·lada!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Pujada cancel·lada. Torna-ho a provar</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>S&apos;està pujant el fitxer...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Segur que vols eliminar aquest vídeo dels elements compartits?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Aquesta acció no es pot desfer i s&apos;eliminarà dels elements compartits de tots els participants connectats.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Segur que vols eliminar aquest enllaç web dels elements compartits?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Segur que vols eliminar aquest fitxer dels elements compartits?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Fitxer ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fitxer d&apos;imatge</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fitxer d&apos;àudio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Fitxer de text</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Fitxer PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>S&apos;està baixant...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Tria un fitxer</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 baixat</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Comparteix un enllaç web</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Introdueix l&apos;adreça d&apos;una pàgina web o d&apos;un vídeo web.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>S&apos;afegeix als elements compartits de tots els participants.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Introdueix una adreça web vàlida</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>T&apos;han convidat a presentar</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Algú t&apos;ha convidat a compartir la pantalla a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Què vols fer?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>T&apos;han convidat a compartir</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Algú t&apos;ha convidat a compartir la pantalla a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>S&apos;ha activat la vista de quadrícula</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Diversos participants poden compartir la pantalla alhora.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Compartint la pantalla…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Estàs compartint la pantalla a la vista de quadrícula.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Posa en pausa</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Reprèn</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Deixa de compartir</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Pantalla compartida en pausa…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>La pantalla està amagada a la vista de quadrícula i no es veu a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Ara no es pot afegir el fitxer</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>S&apos;està pujant un altre fitxer a la sessió. Espera que acabi la pujada i torna-ho a provar.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Tria la qualitat de la pantalla que comparteixes.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rendiment més ràpid i estable&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>La qualitat de transmissió és de 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Més qualitat, pot alentir el rendiment&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>La qualitat de transmissió és de 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (recomanat)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Recorda la meva tria i defineix-la com a predeterminada</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendiment</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Defineix la qualitat de transmissió predeterminada:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirma</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Ho pots canviar més endavant a la configuració.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Compartint la pantalla...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>La teva pantalla s&apos;està presentant a la pantalla de la sala</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Esperant l&apos;aprovació</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Un cop aprovada, la pantalla es mostrarà a la pantalla de la sala</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>S&apos;ha rebutjat la pantalla compartida</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>El moderador ha rebutjat mostrar la teva pantalla a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Comparteix la pantalla a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>No, gràcies</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Comparteix la pantalla a la quadrícula de la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Toca el cercle per compartir la pantalla</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Toca el cercle per deixar de compartir</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Deixa de compartir la pantalla abans d&apos;unir-te a una sessió.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Has sortit de la sessió. Deixa de compartir la pantalla.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Ja no estàs presentant. Deixa de compartir la pantalla tocant el cercle a l&apos;aplicació o a la barra d&apos;estat del telèfon.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Canvia l&apos;idioma (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>L&apos;idioma de l&apos;aplicació es canviarà a %1. Aplica el canvi per confirmar-lo.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selecció d&apos;idioma:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessió plena</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>S&apos;ha arribat al nombre màxim de participants de la sessió. Espera que quedi una plaça lliure i torna-ho a provar.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>No s&apos;admet l&apos;inici de sessió com a moderador</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>La pantalla de la sala d&apos;aquesta sessió no admet l&apos;inici de sessió com a moderador. Actualitza&apos;n el programari.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Cal el mode moderador</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Per moderar aquesta sessió, activa el mode moderador a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>L&apos;inici de sessió ha caducat</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>L&apos;inici de sessió ha caducat. Torna a iniciar la sessió.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>No es pot iniciar la sessió</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>S&apos;ha produït un problema en iniciar la sessió al teu compte. Posa&apos;t en contacte amb l&apos;administrador de TI.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problema de connexió</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>S&apos;ha produït un problema inesperat. Torna-ho a provar i, si el problema continua, posa&apos;t en contacte amb l&apos;administrador de TI.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>S&apos;ha produït un problema</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>S&apos;ha produït un problema amb la darrera acció. Torna-ho a provar o posa&apos;t en contacte amb l&apos;administrador del sistema.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>El mode moderador està activat</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anotacions desactivades</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>El mode moderador està activat. Només el presentador actual i la pantalla de la sala poden afegir anotacions.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>D&apos;acord, entesos</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentació desactivada</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>El mode moderador està activat. Els elements compartits només es poden presentar des de la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>La vista de quadrícula és activa i per això no es pot presentar aquest element. Per presentar-lo, primer has de sortir de la vista de quadrícula.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Necessitem el teu permís</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Pantalla compartida en pausa</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>La pantalla no es veurà a la pantalla de la sala fins que la reprenguis.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Accés a la xarxa local</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Permet l&apos;accés a la xarxa local per trobar pantalles properes.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permet</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Esperant que el moderador et deixi entrar</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>El mode sala d&apos;espera està activat</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Fitxer de vídeo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Tria què vols compartir</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Finestra (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Comparteix l&apos;àudio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>S&apos;està iniciant el control remot</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Controlant la pantalla</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Control remot aturat</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>El control remot s&apos;ha aturat a la pantalla de la sala. Ja no pots controlar la pantalla de manera remota.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Control remot finalitzat</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Un problema inesperat ha finalitzat el control remot de la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problema amb el control remot</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>S&apos;ha produït un problema en obtenir la pantalla de la sala per al control remot. Torna-ho a provar.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Emissió de la pantalla de la sala</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Hi ha una emissió en directe de la pantalla de la sala. Mira l&apos;emissió si ho necessites veure de més a prop, o uneix-te a la sessió si hi ets per compartir la pantalla.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Mira l&apos;emissió</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Uneix-te a la sessió</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Pantalles disponibles</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Hem trobat &lt;b&gt;1&lt;/b&gt; pantalla a prop</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Hem trobat &lt;b&gt;%1&lt;/b&gt; pantalles a prop</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Uneix-t&apos;hi</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Mostra fins a %1 participants a la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Activa el mode moderador</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>No s&apos;ha pogut connectar com a moderador. Torna-ho a provar.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Activa el mode moderador a la pantalla de la sala per moderar aquesta sessió.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>La pantalla de la sala necessita una actualització de programari abans que puguis moderar aquesta sessió.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>La pantalla de la sala necessita una actualització de programari per admetre el mode moderador.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Massa participants</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Encara no s&apos;admet moderar una sessió amb participants il·limitats.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Selecciona la teva regió</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Tria la teva regió per connectar-te al servidor correcte.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Estats Units i resta del món</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Només Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Comparteix la pantalla</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Connecta&apos;t a la sessió per compartir la pantalla.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controla la sessió</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Convida participants a compartir i pren el control de la sessió</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sessió</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Introdueix l&apos;ID que apareix a la pantalla de la sala</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>p. ex., Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Introdueix un nom, el que vulguis</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>S&apos;ha produït un problema</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>S&apos;ha produït un problema en intentar connectar.&lt;br&gt;&lt;br&gt;Comprova la connexió a Internet i torna-ho a provar.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Cal actualitzar</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Abans de poder controlar una sessió, has d&apos;actualitzar la pantalla de la sala a la versió més recent.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Activa el mode moderador</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Abans de poder controlar la sessió, primer has d&apos;activar el mode moderador.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>A la pantalla de la sala, activa el mode moderador a Configuració &gt; Gestió de sessions i torna a connectar-te.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>No s&apos;ha pogut connectar</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>S&apos;ha produït un problema en intentar connectar. Assegura&apos;t que aquesta aplicació i la pantalla de la sala tenen la versió més recent.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Després d&apos;actualitzar, assegura&apos;t que el mode moderador està activat a Configuració &gt; Gestió de sessions i torna a connectar-te.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Encara no s&apos;admeten les connexions il·limitades</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Amb les connexions il·limitades activades, la sessió només es pot controlar des de la pantalla de la sala.&lt;br/&gt;&lt;br/&gt;Per continuar, ves a la pantalla de la sala i desactiva les connexions il·limitades a Configuració &gt; Gestió de sessions.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Cal accés a la xarxa local</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Per connectar-te, obre la configuració i permet l&apos;accés a la xarxa local per a aquesta aplicació.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Obre la configuració</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Segur que vols sortir d&apos;aquesta sessió ara?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Pots tornar a unir-te amb l&apos;ID de sessió fins que acabi la sessió. Baixa els elements compartits que necessitis abans de sortir.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Pantalla compartida denegada</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>El moderador no ha aprovat que comparteixis la pantalla</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(tu)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Deixa de compartir</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ara no presenta ningú</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Esperant una invitació…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Comparteix la pantalla o convida algú altre a compartir…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Només pots presentar la pantalla quan et convidin des de la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>El mode moderador està activat. Només pots presentar la pantalla quan et convidin des de la pantalla de la sala.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Quan estiguis a punt, pots compartir la pantalla o controlar la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Espera un moment, o sigues el primer a presentar...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL del lloc web</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>No sembla un enllaç web vàlid. Torna-ho a provar</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Afegeix l&apos;enllaç</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Activa el control tàctil remot perquè puguis controlar el dispositiu des de la pantalla de la sala.&lt;br&gt;&lt;b&gt;Nota:&lt;/b&gt; aquesta funció necessita una sessió d&apos;escriptori amb X11 (Xorg); amb Wayland, la pantalla de la sala no pot controlar aquest ordinador.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>No es pot capturar la pantalla en aquesta sessió d&apos;escriptori. Per compartir-la, tanca la sessió i tria una sessió amb X11 (Xorg) a la pantalla d&apos;inici de sessió.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>La identitat de la pantalla de la sala ha canviat</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>La pantalla de la sala a %1 presenta un certificat diferent del que presentava abans. Això passa quan la pantalla s&apos;ha restablert o reinstal·lat, o quan una altra pantalla té ara la seva adreça, però també pot voler dir que algú està interceptant la connexió. Connecta&apos;t només si confies en aquesta pantalla.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Empremta digital anterior (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Empremta digital nova (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Confia-hi i connecta&apos;t</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inici de sessió</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Mostra %1 en gran a la quadrícula</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Mostra %1 a mida normal a la quadrícula</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Tanca la sessió</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Llapis negre</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Llapis vermell</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Llapis blau</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Llapis verd</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Llapis groc</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Salta enrere</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Atura el vídeo</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reprodueix el vídeo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Posa en pausa el vídeo</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Salta endavant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inici</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicacions</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Cal reiniciar</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>No s&apos;ha pogut tancar l&apos;última trucada. Reinicia %1 per unir-te a una reunió.</translation>
    </message>
</context>
</TS>
