<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Salir de la sesión</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>¿Seguro que quieres salir de esta sesión?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>¡Se ha producido un problema!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Se ha producido un error en el servicio de señalización y no se ha podido establecer la conexión con el receptor. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Unirse a una sesión</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Introduce el ID de reunión que aparece en la pantalla de la sala para unirte a la sesión.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Unirse como moderador</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Introduce el ID de reunión que aparece en la pantalla de la sala para moderar la sesión.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Conectando como:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID de reunión</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Introduce el ID de reunión</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Introduce tu nombre</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Tu nombre se mostrará a los demás participantes.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Tu nombre se mostrará a los participantes de la sesión.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>¿Eres docente?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Iniciar sesión como docente</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Introduce un ID de reunión válido</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Introduce un nombre de 1 a 16 caracteres</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>¿Necesitas ayuda?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Una solución de &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementos compartidos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Nadie está presentando en este momento</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Nadie está presentando en este momento. Puedes compartir tu pantalla o controlar la pantalla de la sala de forma remota.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Sé el primero en compartir tu pantalla</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Estás moderando esta sesión</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Puedes controlar la pantalla de la sala de forma remota</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Compartir mi pantalla</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Invitar a un participante</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Esperando a %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Esperando a que el participante comparta su pantalla o presente un vídeo.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID de reunión: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Presentando vídeo...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Este vídeo se está mostrando en la pantalla de la sala</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Presentando enlace web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Este enlace web se está mostrando en la pantalla de la sala</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Presentando pantalla...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>La pantalla de %1 se está mostrando en la pantalla de la sala</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Listo para reproducir</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Reproduciendo...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Dejar de presentar</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>La vista de cuadrícula está activa</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Varios participantes pueden compartir su pantalla a la vez en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>¿Seguro que quieres borrar todas las anotaciones?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Esta acción no se puede deshacer; se eliminarán las anotaciones de todos los participantes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio y vídeo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Silenciar mi ordenador al compartir</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>El sonido de tu ordenador solo se reproduce en la pantalla de la sala mientras compartes.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Control táctil remoto</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Alta frecuencia de imagen</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Comparte tu pantalla con una frecuencia de imagen más alta para obtener un vídeo más fluido.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Esto consume más ancho de banda de red y potencia de procesamiento.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Configurar proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Audio y vídeo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altavoces</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Calidad de transmisión</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Selecciona la calidad de transmisión:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Detectar automáticamente la configuración del proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Usar script de configuración automática</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configurar el proxy manualmente</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Dirección del script</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tipo de proxy</translation>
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
        <translation>Dirección del host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Si el proxy requiere contraseña:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Parámetros de proxy incompletos</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Introduce la dirección del script de configuración automática.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Al configurar un proxy manualmente, «Dirección del host» y «Puerto» son campos obligatorios. Introduce los datos de tu proxy e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Al configurar un proxy manualmente, asegúrate de haber introducido tu nombre de usuario y contraseña. Compruébalo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipo de error: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>El proxy se ha configurado correctamente.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>No se ha podido aplicar la configuración del proxy. Compruébala e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) ya está disponible; tienes instalada la versión %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>¿Quieres descargarla ahora?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Solo tardará un minuto...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Hay una actualización disponible para el cliente independiente de %1. Visita %2 para obtener la última versión.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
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
        <translation>Saliendo de la sesión...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>¿Seguro que quieres salir de esta sesión y cerrar %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Salir de la sesión</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 está presentando</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Otra persona está presentando. Haz clic en «Convertirme en presentador» si quieres tomar el control y compartir tu pantalla en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Convertirme en presentador</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>¿Qué quieres presentar?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Presentar fotos</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Otra persona está presentando. ¿Quieres tomar el relevo y presentar en la pantalla de la sala?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Salir de la vista de cuadrícula</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Añadido a la cuadrícula</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Nota: Si invitas a alguien a compartir, se detendrá todo lo que esté activo en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invita a un participante a compartir su pantalla.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Muestra hasta %1 participantes a la vez en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirma tu conexión</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Debes confirmar tu conexión en la pantalla de la sala antes de poder controlar esta sesión.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Asígnate como moderador</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Para controlar esta sesión, asígnate como moderador en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Tú)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartiendo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Quitar participante</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>¿Seguro que quieres quitar a %1 de la sesión?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Sí, quitar</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Al salir de la vista de cuadrícula, todos los participantes dejarán de compartir su pantalla. ¿Seguro que quieres salir y volver al inicio de la pantalla de la sala?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Sí, salir</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Detener control remoto</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>La vista de cuadrícula no se puede usar mientras el control remoto está activo.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Para abrir la vista de cuadrícula, debes dejar de controlar la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Dejar de controlar</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Comparte archivos y enlaces web con otros participantes</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Añadiendo...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Aún no se ha compartido nada</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Sé el primero en subir un archivo o compartir un enlace...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Aún no se han compartido vídeos</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Sube un archivo de vídeo desde tu ordenador...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Aún no se han compartido enlaces</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Comparte un enlace web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Aún no se han compartido otros archivos</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Sé el primero en compartir un documento, PDF, imagen, etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Ten en cuenta que todos los elementos compartidos se eliminarán cuando finalice la sesión.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Compartir un archivo</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Comparte un archivo desde tu ordenador</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Compartir un enlace</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Comparte un enlace web o un vídeo web</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Compartir multimedia</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Comparte fotos y vídeos desde tu dispositivo</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Subiendo vídeo...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Añadiendo enlace web...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Subiendo archivo...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>¡Error al subir!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>No se ha podido subir. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>¡Subida cancelada!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Subida cancelada. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Subiendo archivo...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>¿Seguro que quieres quitar este vídeo de los elementos compartidos?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Esta acción no se puede deshacer y se quitará de los elementos compartidos de todos los participantes conectados.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>¿Seguro que quieres quitar este enlace web de los elementos compartidos?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>¿Seguro que quieres quitar este archivo de los elementos compartidos?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Archivo ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Archivo de audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Elegir un archivo</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 descargado</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Compartir un enlace web</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Introduce la dirección de una página web o de un vídeo web.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Se añade a los elementos compartidos de todos los participantes.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Introduce una dirección web válida</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Te han invitado a presentar</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Alguien te ha invitado a compartir tu pantalla en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué quieres hacer?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Te han invitado a compartir</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Alguien te ha invitado a compartir tu pantalla en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Se ha activado la vista de cuadrícula</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Varios participantes pueden compartir su pantalla al mismo tiempo.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Compartiendo pantalla…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Estás compartiendo tu pantalla en la vista de cuadrícula.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Pantalla compartida en pausa…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Tu pantalla está oculta en la vista de cuadrícula y no se ve en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>No se puede añadir tu archivo en este momento</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Se está subiendo otro archivo a la sesión. Espera a que termine la subida e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Elige la calidad de la pantalla que compartes.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rendimiento más rápido y estable&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>La calidad de transmisión es de 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mayor calidad, puede ralentizar el rendimiento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>La calidad de transmisión es de 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (recomendado)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Recordar mi elección y usarla como predeterminada</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Establece la calidad de transmisión predeterminada:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Puedes cambiarlo más tarde en la configuración.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Compartiendo tu pantalla...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Tu pantalla se está presentando en la pantalla de la sala</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Esperando aprobación</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Cuando se apruebe, tu pantalla se mostrará en la pantalla de la sala</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Pantalla compartida rechazada</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>El moderador ha rechazado mostrar tu pantalla en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Comparte tu pantalla en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Comparte tu pantalla en la cuadrícula de la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Toca el círculo para compartir la pantalla</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Toca el círculo para dejar de compartir</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Deja de compartir tu pantalla antes de unirte a una sesión.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Has salido de la sesión. Deja de compartir tu pantalla.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Ya no estás presentando. Deja de compartir tu pantalla tocando el círculo en la aplicación o en la barra de estado del teléfono.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Cambiar idioma (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>El idioma de la aplicación se cambiará a %1. Aplica el cambio para confirmarlo.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selección de idioma:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sesión completa</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Se ha alcanzado el número máximo de participantes de la sesión. Espera a que quede una plaza libre e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Inicio de sesión como moderador no compatible</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>La pantalla de la sala de esta sesión no admite el inicio de sesión como moderador. Actualiza su software.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Se necesita el modo moderador</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Para moderar esta sesión, activa el modo moderador en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>El inicio de sesión ha caducado</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Tu inicio de sesión ha caducado. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>No se puede iniciar sesión</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Se ha producido un problema al iniciar sesión en tu cuenta. Ponte en contacto con tu administrador de TI.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problema de conexión</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Se ha producido un problema inesperado. Inténtalo de nuevo y, si el problema continúa, ponte en contacto con tu administrador de TI.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Se ha producido un problema</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Se ha producido un problema con tu última acción. Inténtalo de nuevo o ponte en contacto con el administrador del sistema.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>El modo moderador está activado</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anotaciones desactivadas</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>El modo moderador está activado. Solo el presentador actual y la pantalla de la sala pueden añadir anotaciones.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentación desactivada</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>El modo moderador está activado. Los elementos compartidos solo se pueden presentar desde la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>La vista de cuadrícula está activa, así que no se puede presentar este elemento. Para presentarlo, primero debes salir de la vista de cuadrícula.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Necesitamos tu permiso</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Pantalla compartida en pausa</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Tu pantalla no se verá en la pantalla de la sala hasta que la reanudes.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Acceso a la red local</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Permite el acceso a la red local para encontrar pantallas cercanas.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Esperando a que el moderador te deje entrar</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>El modo sala de espera está activado</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Archivo de vídeo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Elige qué compartir</translation>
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
        <translation>Ventana (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Compartir audio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Iniciando control remoto</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Controlando la pantalla</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Control remoto detenido</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>El control remoto se ha detenido en la pantalla de la sala. Ya no puedes controlar la pantalla de forma remota.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Control remoto finalizado</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Un problema inesperado ha finalizado el control remoto de la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problema de control remoto</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Se ha producido un problema al obtener la pantalla de la sala para el control remoto. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Retransmitiendo la pantalla de la sala</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Hay una retransmisión en directo de la pantalla de la sala. Mira la retransmisión si necesitas verla de cerca o únete a la sesión si vienes a compartir tu pantalla.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Ver retransmisión</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Unirse a la sesión</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Pantallas disponibles</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Hemos encontrado &lt;b&gt;1&lt;/b&gt; pantalla cercana</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Hemos encontrado &lt;b&gt;%1&lt;/b&gt; pantallas cercanas</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Muestra hasta %1 participantes en la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Activar el modo moderador</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>No se ha podido conectar como moderador. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Activa el modo moderador en la pantalla de la sala para moderar esta sesión.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>La pantalla de la sala necesita una actualización de software para que puedas moderar esta sesión.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>La pantalla de la sala necesita una actualización de software para admitir el modo moderador.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Demasiados participantes</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Aún no se admite moderar una sesión con participantes ilimitados.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Selecciona tu región</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Elige tu región para conectarte al servidor correcto.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Estados Unidos y resto del mundo</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Solo Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Comparte tu pantalla</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Conéctate a la sesión para compartir tu pantalla.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controla tu sesión</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invita a participantes a compartir y toma el control de tu sesión</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Introduce el ID que aparece en la pantalla de la sala</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>p. ej., Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Introduce un nombre, el que quieras</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Se ha producido un problema</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Se ha producido un problema al intentar conectar.&lt;br&gt;&lt;br&gt;Comprueba tu conexión a Internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Antes de poder controlar una sesión, debes actualizar la pantalla de la sala a la última versión.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Activar el modo moderador</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Antes de poder controlar la sesión, primero debes activar el modo moderador.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>En la pantalla de la sala, activa el modo moderador en Configuración &gt; Gestión de sesiones y vuelve a conectarte.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Se ha producido un problema al intentar conectar. Asegúrate de que esta aplicación y la pantalla de la sala tienen la última versión.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Después de actualizar, asegúrate de que el modo moderador está activado en Configuración &gt; Gestión de sesiones y vuelve a conectarte.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Aún no se admiten las conexiones ilimitadas</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Con las conexiones ilimitadas activadas, la sesión solo se puede controlar desde la pantalla de la sala.&lt;br/&gt;&lt;br/&gt;Para continuar, ve a la pantalla de la sala y desactiva las conexiones ilimitadas en Configuración &gt; Gestión de sesiones.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Se necesita acceso a la red local</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Para conectarte, abre la configuración y permite el acceso a la red local para esta aplicación.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>¿Seguro que quieres salir de esta sesión ahora?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Puedes volver a unirte con el ID de sesión hasta que la sesión termine. Descarga los elementos compartidos que necesites antes de salir.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Pantalla compartida denegada</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>El moderador no ha aprobado que compartas tu pantalla</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(tú)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Nadie está presentando ahora</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Esperando invitación…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Comparte tu pantalla o invita a otra persona a compartir…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Solo puedes presentar tu pantalla cuando te inviten desde la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>El modo moderador está activado. Solo puedes presentar tu pantalla cuando te inviten desde la pantalla de la sala.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Cuando quieras, puedes compartir tu pantalla o controlar la pantalla de la sala.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Espera un momento o sé el primero en presentar...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL del sitio web</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>No parece un enlace web válido. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Activa el control táctil remoto para poder controlar tu dispositivo desde la pantalla de la sala.&lt;br&gt;&lt;b&gt;Nota:&lt;/b&gt; Esta función necesita una sesión de escritorio en X11 (Xorg); en Wayland, la pantalla de la sala no puede controlar este ordenador.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>No se puede capturar tu pantalla en esta sesión de escritorio. Para compartirla, cierra sesión y elige una sesión en X11 (Xorg) en la pantalla de inicio de sesión.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>La identidad de la pantalla de la sala ha cambiado</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>La pantalla de la sala en %1 presenta un certificado distinto del que presentaba antes. Esto ocurre cuando la pantalla se ha restablecido o reinstalado, o cuando otra pantalla tiene ahora su dirección, pero también puede significar que alguien está interceptando la conexión. Conéctate solo si confías en esta pantalla.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Huella digital anterior (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nueva huella digital (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Confiar y conectar</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Mostrar %1 en grande en la cuadrícula</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Mostrar %1 a tamaño normal en la cuadrícula</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Lápiz negro</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Lápiz rojo</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Lápiz azul</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Lápiz verde</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Lápiz amarillo</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Detener el vídeo</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir el vídeo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pausar el vídeo</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>No se ha podido cerrar la última llamada. Reinicia %1 para unirte a una reunión.</translation>
    </message>
</context>
</TS>
