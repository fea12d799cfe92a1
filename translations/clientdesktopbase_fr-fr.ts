<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Quitter la session</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Voulez-vous vraiment quitter cette session&#xa0;?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Un problème est survenu&#xa0;!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Une erreur s&apos;est produite avec le service de signalisation&#xa0;: la connexion au récepteur n&apos;a pas pu être établie. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Rejoindre une session</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Saisissez l&apos;ID de réunion affiché sur l&apos;écran de la salle pour rejoindre la session.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Rejoindre en tant que modérateur</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Saisissez l&apos;ID de réunion affiché sur l&apos;écran de la salle pour modérer la session.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Connexion en tant que&#xa0;:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID de réunion</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Saisir l&apos;ID de réunion</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Saisissez votre nom</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Votre nom est visible par les autres participants.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Votre nom est visible par les participants de la session.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Vous êtes enseignant&#xa0;?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Se connecter en tant qu&apos;enseignant</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Veuillez saisir un ID de réunion valide</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Veuillez saisir un nom de 1 à 16 caractères</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Besoin d&apos;aide&#xa0;?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Une solution &lt;b&gt;Orvanta&lt;/b&gt;</translation>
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
        <translation>Participants</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Éléments partagés</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Personne ne présente pour le moment</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Personne ne présente pour le moment. Vous pouvez partager votre écran ou prendre le contrôle à distance de l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Soyez le premier à partager votre écran</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Vous modérez cette session</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Vous pouvez contrôler l&apos;écran de la salle à distance</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Partager mon écran</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Inviter un participant</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Contrôle à distance</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>En attente de %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>En attente du partage d&apos;écran ou de la présentation d&apos;une vidéo par le participant.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID de réunion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Vidéo en cours de présentation...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Cette vidéo est actuellement affichée sur l&apos;écran de la salle</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Lien web en cours de présentation...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ce lien web est actuellement affiché sur l&apos;écran de la salle</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Écran en cours de présentation...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>L&apos;écran de %1 est actuellement affiché sur l&apos;écran de la salle</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Prêt à lire</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Arrêter la présentation</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>La vue en grille est active</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Plusieurs participants peuvent partager leur écran en même temps sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Voulez-vous vraiment effacer toutes les annotations&#xa0;?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Cette action est irréversible&#xa0;: les annotations de tous les participants seront supprimées</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio et vidéo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Couper le son de mon ordinateur pendant le partage</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Le son de votre ordinateur est diffusé uniquement sur l&apos;écran de la salle pendant le partage.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Contrôle tactile à distance</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Fréquence d&apos;images élevée</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Partagez votre écran avec une fréquence d&apos;images plus élevée pour une vidéo plus fluide.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Cela utilise davantage de bande passante réseau et de puissance de calcul.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Définir le proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Audio et vidéo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Haut-parleurs</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Qualité du streaming</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Sélectionnez la qualité du streaming&#xa0;:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Détecter automatiquement les paramètres du proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Utiliser un script de configuration automatique</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configurer le proxy manuellement</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Adresse du script</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Type de proxy</translation>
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
        <translation>Adresse de l&apos;hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Si le proxy exige un mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Paramètres du proxy incomplets</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Veuillez saisir l&apos;adresse du script de configuration automatique.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Pour configurer un proxy manuellement, les champs «&#xa0;Adresse de l&apos;hôte&#xa0;» et «&#xa0;Port&#xa0;» sont obligatoires. Veuillez saisir les informations de votre proxy et réessayer.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Pour configurer un proxy manuellement, assurez-vous d&apos;avoir saisi votre nom d&apos;utilisateur et votre mot de passe. Veuillez vérifier et réessayer.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Type d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Votre proxy a été défini avec succès.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Les paramètres du proxy n&apos;ont pas pu être appliqués. Veuillez les vérifier et réessayer.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) est disponible&#xa0;: vous avez installé %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Voulez-vous la télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Cela ne prendra qu&apos;une minute...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Une mise à jour est disponible pour le client autonome %1. Rendez-vous sur %2 pour obtenir la dernière version.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Sortie de la session...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Voulez-vous vraiment quitter cette session et fermer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Quitter la session</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 présente</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Quelqu&apos;un d&apos;autre présente actuellement. Cliquez sur «&#xa0;Devenir présentateur&#xa0;» si vous souhaitez prendre la main et partager votre écran sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Devenir présentateur</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Que voulez-vous présenter&#xa0;?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Présenter des photos</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Quelqu&apos;un d&apos;autre présente actuellement. Voulez-vous prendre la main et présenter sur l&apos;écran de la salle&#xa0;?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vue en grille</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Quitter la vue en grille</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Ajouté à la grille</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Remarque&#xa0;: si vous invitez quelqu&apos;un à partager, tout ce qui est actif sur l&apos;écran de la salle sera arrêté.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invitez un participant à partager son écran.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Affichez jusqu&apos;à %1 participants à la fois sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirmez votre connexion</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Vous devez confirmer votre connexion sur l&apos;écran de la salle avant de pouvoir contrôler cette session.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Devenez modérateur</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Pour contrôler cette session, définissez-vous comme modérateur sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Vous)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage en cours</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Retirer le participant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Voulez-vous vraiment retirer %1 de la session&#xa0;?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Oui, retirer</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Quitter la vue en grille arrêtera le partage d&apos;écran de tous les participants. Voulez-vous vraiment la quitter et revenir à l&apos;accueil de l&apos;écran de la salle&#xa0;?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Oui, quitter</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Arrêter le contrôle à distance</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>La vue en grille n&apos;est pas disponible pendant le contrôle à distance.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Pour ouvrir la vue en grille, vous devez arrêter de contrôler l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Arrêter le contrôle</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Partagez des fichiers et des liens web avec les autres participants</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ajouter</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Rien n&apos;a encore été partagé</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Soyez le premier à importer un fichier ou à partager un lien...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Aucune vidéo n&apos;a encore été partagée</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Importez un fichier vidéo depuis votre ordinateur...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Aucun lien n&apos;a encore été partagé</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Partagez un lien web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Aucun autre fichier n&apos;a encore été partagé</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Soyez le premier à partager un document, un PDF, une image, etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Remarque&#xa0;: tous les éléments partagés seront supprimés à la fin de votre session.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partager un fichier</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Partagez un fichier depuis votre ordinateur</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Partager un lien</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Partagez un lien web ou une vidéo web</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Partager des médias</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Partagez des photos et des vidéos depuis votre appareil</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Importation de la vidéo...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Ajout du lien web...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Importation du fichier...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Erreur d&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>L&apos;importation a échoué. Veuillez réessayer</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Importation annulée&#xa0;!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Importation annulée. Veuillez réessayer</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fichier en cours d&apos;importation...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Voulez-vous vraiment retirer cette vidéo des éléments partagés&#xa0;?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Cette action est irréversible&#xa0;: l&apos;élément sera retiré des éléments partagés de tous les participants connectés.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Voulez-vous vraiment retirer ce lien web des éléments partagés&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Voulez-vous vraiment retirer ce fichier des éléments partagés&#xa0;?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Fichier ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 téléchargé</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Partager un lien web</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Saisissez l&apos;adresse d&apos;une page web ou d&apos;une vidéo web.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Il est ajouté aux éléments partagés de chaque participant.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Veuillez saisir une adresse web valide</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Vous êtes invité à présenter</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Quelqu&apos;un vous a invité à partager votre écran sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Vous êtes invité à partager</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Quelqu&apos;un vous a invité à partager votre écran sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>La vue en grille a été activée</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Plusieurs participants peuvent partager leur écran en même temps.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Partage d&apos;écran…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Vous partagez votre écran dans la vue en grille.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Suspendre le partage</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Reprendre le partage</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Partage d&apos;écran suspendu…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Votre écran est masqué dans la vue en grille et n&apos;est pas visible sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Impossible d&apos;ajouter votre fichier pour le moment</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Un autre fichier est en cours d&apos;importation dans la session. Veuillez attendre la fin de l&apos;importation et réessayer.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Choisissez la qualité de l&apos;écran que vous partagez.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Performances plus rapides et plus stables&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>La qualité du streaming est réglée sur 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Qualité supérieure, peut ralentir les performances&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>La qualité du streaming est réglée sur 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (recommandé)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Mémoriser mon choix et le définir par défaut</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Définissez la qualité de streaming par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Vous pourrez modifier ce choix plus tard dans les paramètres.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Partage de votre écran...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Votre écran est actuellement présenté sur l&apos;écran de la salle</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>En attente d&apos;approbation</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Une fois approuvé, votre écran sera affiché sur l&apos;écran de la salle</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Partage d&apos;écran refusé</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Le modérateur a refusé d&apos;afficher votre écran sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Partagez votre écran sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Non merci</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Partagez votre écran dans la grille de l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Touchez le cercle pour partager l&apos;écran</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Touchez le cercle pour arrêter le partage</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Veuillez arrêter le partage de votre écran avant de rejoindre une session.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Vous avez quitté la session. Veuillez arrêter le partage de votre écran.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Vous ne présentez plus. Veuillez arrêter le partage de votre écran en touchant le cercle dans l&apos;application ou dans la barre d&apos;état de votre téléphone.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Changer de langue (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>La langue de l&apos;application sera définie sur %1. Veuillez appliquer pour confirmer ce changement.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Sélection de la langue&#xa0;:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Session complète</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Désolé, le nombre maximal de participants à la session a été atteint. Attendez qu&apos;une place se libère et réessayez.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Connexion en tant que modérateur non prise en charge</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>L&apos;écran de la salle de cette session ne prend pas en charge la connexion en tant que modérateur. Veuillez mettre à jour son logiciel.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Mode modérateur requis</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Pour modérer cette session, activez le mode modérateur sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Connexion expirée</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Votre connexion a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Un problème est survenu lors de la connexion à votre compte. Veuillez contacter votre administrateur informatique.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problème de connexion</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Un problème inattendu s&apos;est produit. Veuillez réessayer et, si le problème persiste, contactez votre administrateur informatique.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Un problème est survenu lors de votre dernière action. Veuillez réessayer ou contacter votre administrateur système.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Le mode modérateur est activé</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Annotations désactivées</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Le mode modérateur est activé. Seuls le présentateur actuel et l&apos;écran de la salle peuvent ajouter des annotations.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, compris</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Présentation désactivée</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Le mode modérateur est activé. Les éléments partagés ne peuvent être présentés que depuis l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>La vue en grille est active&#xa0;: la présentation de cet élément est donc désactivée. Pour présenter cet élément, vous devez d&apos;abord quitter la vue en grille.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Nous avons besoin de votre autorisation</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Partage d&apos;écran suspendu</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Votre écran n&apos;est pas visible sur l&apos;écran de la salle tant que vous n&apos;avez pas repris le partage.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Accès au réseau local</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Autorisez l&apos;accès au réseau local pour trouver les écrans à proximité.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>En attente de l&apos;admission par le modérateur</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Le mode salle d&apos;attente est activé</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Fichier vidéo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Choisissez ce que vous voulez partager</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Fenêtre (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Partager l&apos;audio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Démarrage du contrôle à distance</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Contrôle de l&apos;écran</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID&#xa0;: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Contrôle à distance arrêté</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Le contrôle à distance a été arrêté sur l&apos;écran de la salle. Vous ne pouvez plus contrôler l&apos;écran à distance.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Contrôle à distance terminé</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Un problème inattendu a mis fin au contrôle à distance de l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problème de contrôle à distance</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Un problème est survenu lors de la récupération de l&apos;écran de la salle pour le contrôle à distance. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Diffusion de l&apos;écran de la salle</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>L&apos;écran de la salle est diffusé en direct. Regardez la diffusion si vous avez besoin de voir de plus près, ou rejoignez la session si vous êtes là pour partager votre écran.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Voir la diffusion</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Écrans disponibles</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Nous avons trouvé &lt;b&gt;1&lt;/b&gt; écran à proximité</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Nous avons trouvé &lt;b&gt;%1&lt;/b&gt; écrans à proximité</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Affichez jusqu&apos;à %1 participants sur l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Activer le mode modérateur</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Impossible de se connecter en tant que modérateur. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Activez le mode modérateur sur l&apos;écran de la salle pour modérer cette session.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>L&apos;écran de la salle doit être mis à jour avant que vous puissiez modérer cette session.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>L&apos;écran de la salle doit être mis à jour pour prendre en charge le mode modérateur.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Trop de participants</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>La modération d&apos;une session avec un nombre illimité de participants n&apos;est pas encore prise en charge.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Sélectionnez votre région</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Choisissez votre région pour vous connecter au bon serveur.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>États-Unis et reste du monde</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Europe uniquement</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Partagez votre écran</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Rejoignez la session pour partager votre écran.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Contrôlez votre session</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invitez des participants à partager et prenez le contrôle de votre session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Saisissez l&apos;ID affiché sur l&apos;écran de la salle</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>ex.&#xa0;: Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Veuillez saisir un nom, celui de votre choix</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Un problème est survenu lors de la tentative de connexion.&lt;br&gt;&lt;br&gt;Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Avant de pouvoir contrôler une session, vous devez mettre à jour l&apos;écran de la salle vers la dernière version.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Activer le mode modérateur</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Avant de pouvoir contrôler la session, vous devez d&apos;abord activer le mode modérateur.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Sur l&apos;écran de la salle, activez le mode modérateur dans Paramètres &gt; Gestion des sessions, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Un problème est survenu lors de la tentative de connexion. Vérifiez que cette application et l&apos;écran de la salle sont à jour.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Après la mise à jour, vérifiez que le mode modérateur est activé dans Paramètres &gt; Gestion des sessions, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Les connexions illimitées ne sont pas encore prises en charge</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Lorsque les connexions illimitées sont activées, la session ne peut être contrôlée que depuis l&apos;écran de la salle.&lt;br/&gt;&lt;br/&gt;Pour continuer, désactivez les connexions illimitées sur l&apos;écran de la salle dans Paramètres &gt; Gestion des sessions.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>L&apos;accès au réseau local est requis</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Pour vous connecter, ouvrez les paramètres et autorisez l&apos;accès au réseau local pour cette application.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Voulez-vous vraiment quitter cette session maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Vous pouvez la rejoindre à nouveau avec l&apos;ID de session tant qu&apos;elle n&apos;est pas terminée. Téléchargez les éléments partagés dont vous avez besoin avant de partir.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Partage d&apos;écran refusé</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Votre partage d&apos;écran n&apos;a pas été approuvé par le modérateur</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vous)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Personne ne présente en ce moment</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>En attente d&apos;invitation…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Partagez votre écran ou invitez quelqu&apos;un d&apos;autre à partager…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Vous ne pouvez présenter votre écran que si vous y êtes invité depuis l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Le mode modérateur est activé. Vous ne pouvez présenter votre écran que si vous y êtes invité depuis l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Quand vous êtes prêt, vous pouvez partager votre écran ou contrôler l&apos;écran de la salle.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Patientez, ou soyez le premier à présenter...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL du site web</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Ce lien web ne semble pas valide. Veuillez réessayer</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Ajouter le lien</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Activez le contrôle tactile à distance pour pouvoir contrôler votre appareil depuis l&apos;écran de la salle.&lt;br&gt;&lt;b&gt;Remarque&#xa0;:&lt;/b&gt; cette fonctionnalité nécessite une session de bureau sous X11 (Xorg)&#xa0;; sous Wayland, l&apos;écran de la salle ne peut pas contrôler cet ordinateur.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Votre écran ne peut pas être capturé dans cette session de bureau. Pour le partager, fermez votre session et choisissez une session sous X11 (Xorg) sur l&apos;écran de connexion.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>L&apos;identité de l&apos;écran de la salle a changé</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>L&apos;écran de la salle à l&apos;adresse %1 présente un certificat différent de celui qu&apos;il présentait auparavant. Cela se produit lorsque l&apos;écran a été réinitialisé ou réinstallé, ou lorsqu&apos;un autre écran a désormais son adresse, mais cela peut aussi signifier que quelqu&apos;un intercepte la connexion. Ne vous connectez que si vous faites confiance à cet écran.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Empreinte précédente (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nouvelle empreinte (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Faire confiance et se connecter</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Afficher %1 en grand dans la grille</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Afficher %1 en taille normale dans la grille</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Stylo noir</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Stylo rouge</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Stylo bleu</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Stylo vert</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Stylo jaune</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Arrêter la vidéo</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Mettre la vidéo en pause</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Le dernier appel n’a pas pu être fermé. Veuillez redémarrer %1 pour rejoindre une réunion.</translation>
    </message>
</context>
</TS>
