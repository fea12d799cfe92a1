<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Sair da sessão</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Tem a certeza de que pretende sair desta sessão?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Ocorreu um problema!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Ocorreu um erro no serviço de sinalização, pelo que não foi possível estabelecer ligação ao recetor. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Participar numa sessão</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Introduza o ID da reunião apresentado no ecrã da sala para participar na sessão.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Participar como moderador</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Introduza o ID da reunião apresentado no ecrã da sala para moderar a sessão.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>A ligar como:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID da reunião</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Introduza o ID da reunião</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Introduza o seu nome</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>O seu nome é apresentado aos outros participantes.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>O seu nome é apresentado aos participantes da sessão.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>É professor?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sessão com Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Iniciar sessão como professor</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Introduza um ID de reunião válido</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Introduza um nome com 1 a 16 carateres</translation>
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
        <translation>Definições</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Uma solução &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Itens partilhados</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Ninguém está a apresentar de momento</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Ninguém está a apresentar de momento. Pode partilhar o seu ecrã ou controlar remotamente o ecrã da sala.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Seja o primeiro a partilhar o ecrã</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Está a moderar esta sessão</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Pode controlar o ecrã da sala remotamente</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Partilhar o meu ecrã</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Convidar um participante</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Controlo remoto</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>À espera de %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>À espera que o participante partilhe o ecrã ou apresente um vídeo.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID da reunião: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>A apresentar vídeo...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Este vídeo está a ser mostrado no ecrã da sala</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>A apresentar ligação web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Esta ligação web está a ser mostrada no ecrã da sala</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>A apresentar ecrã...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>O ecrã de %1 está a ser mostrado no ecrã da sala</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Pronto a reproduzir</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>A reproduzir...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Parar apresentação</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>A vista em grelha está ativa</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Vários participantes podem partilhar o ecrã ao mesmo tempo no ecrã da sala.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Tem a certeza de que pretende limpar todas as anotações?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Esta ação não pode ser anulada; as anotações de todos os participantes serão removidas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Áudio e vídeo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Silenciar o meu computador durante a partilha</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>O som do computador é reproduzido apenas no ecrã da sala enquanto partilha.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Controlo tátil remoto</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Taxa de fotogramas elevada</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Partilhe o ecrã com uma taxa de fotogramas mais elevada para um vídeo mais fluido.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Utiliza mais largura de banda de rede e capacidade de processamento.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Definir proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Áudio e vídeo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altifalantes</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Qualidade da transmissão</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Selecione a qualidade da transmissão:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Detetar automaticamente as definições de proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Utilizar script de configuração automática</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configurar proxy manualmente</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Endereço do script</translation>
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
        <translation>Endereço do anfitrião</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Se o proxy exigir palavra-passe:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Parâmetros de proxy incompletos</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Introduza o endereço do script de configuração automática.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Ao configurar um proxy manualmente, «Endereço do anfitrião» e «Porta» são campos obrigatórios. Introduza os dados do proxy e tente novamente.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Ao configurar um proxy manualmente, certifique-se de que introduziu o nome de utilizador e a palavra-passe. Verifique e tente novamente.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipo de erro: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>O proxy foi definido com sucesso.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Não foi possível aplicar as definições de proxy. Verifique-as e tente novamente.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Está disponível uma nova versão</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) já está disponível; tem instalada a versão %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Pretende transferi-la agora?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Só demora um minuto...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Transferir atualização</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>A transferir atualização...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Está disponível uma atualização para o cliente autónomo %1. Visite %2 para obter a versão mais recente.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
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
        <translation>A sair da sessão...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Sair do %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Tem a certeza de que pretende sair desta sessão e fechar o %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Sair da sessão</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 está a apresentar</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Outra pessoa está a apresentar. Clique em «Tornar-me apresentador» se pretender assumir o controlo e partilhar o seu ecrã no ecrã da sala.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Tornar-me apresentador</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>O que pretende apresentar?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Apresentar fotografias</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Outra pessoa está a apresentar. Pretende assumir e apresentar no ecrã da sala?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista em grelha</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Sair da vista em grelha</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Adicionado à grelha</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Nota: ao convidar alguém para partilhar, tudo o que estiver ativo no ecrã da sala será terminado.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Convide um participante a partilhar o ecrã.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Veja até %1 participantes em simultâneo no ecrã da sala.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirme a sua ligação</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Tem de confirmar a sua ligação no ecrã da sala antes de poder controlar esta sessão.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Defina-se como moderador</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Para controlar esta sessão, defina-se como moderador no ecrã da sala.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Você)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>A partilhar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Remover participante</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Tem a certeza de que pretende remover %1 da sessão?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Sim, remover</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Sair da vista em grelha termina a partilha de ecrã de todos os participantes. Tem a certeza de que pretende sair e voltar ao início do ecrã da sala?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Sim, sair</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Parar controlo remoto</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>A vista em grelha não pode ser utilizada enquanto o controlo remoto estiver ativo.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Para abrir a vista em grelha, tem de deixar de controlar o ecrã da sala.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Parar controlo</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Partilhe ficheiros e ligações web com outros participantes</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adicionar</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>A adicionar...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Ainda não foi partilhado nada</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Seja o primeiro a carregar um ficheiro ou a partilhar uma ligação...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Ainda não foram partilhados vídeos</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Carregue um ficheiro de vídeo a partir do seu computador...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Ainda não foram partilhadas ligações</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Partilhe uma ligação web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Ainda não foram partilhados outros ficheiros</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Seja o primeiro a partilhar um documento, PDF, imagem, etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Tenha em atenção que todos os itens partilhados serão removidos quando a sessão terminar.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partilhar um ficheiro</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Partilhe um ficheiro a partir do seu computador</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Partilhar uma ligação</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Partilhe uma ligação web ou um vídeo web</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Partilhar multimédia</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Partilhe fotografias e vídeos a partir do seu dispositivo</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>A carregar vídeo...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>A adicionar ligação web...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>A carregar ficheiro...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Erro ao carregar!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>O carregamento falhou. Tente novamente</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Carregamento cancelado!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Carregamento cancelado. Tente novamente</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>A carregar ficheiro...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Tem a certeza de que pretende remover este vídeo dos itens partilhados?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Esta ação não pode ser anulada e o item será removido dos itens partilhados de todos os participantes ligados.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Tem a certeza de que pretende remover esta ligação web dos itens partilhados?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Tem a certeza de que pretende remover este ficheiro dos itens partilhados?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Ficheiro ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Ficheiro de imagem</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Ficheiro de áudio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Ficheiro de texto</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Ficheiro PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Escolher um ficheiro</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 transferido</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Partilhar uma ligação web</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Introduza o endereço de uma página web ou de um vídeo web.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>É adicionada aos itens partilhados de todos os participantes.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Introduza um endereço web válido</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Foi convidado a apresentar</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Alguém o convidou a partilhar o seu ecrã no ecrã da sala.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>O que pretende fazer?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Foi convidado a partilhar</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Alguém o convidou a partilhar o seu ecrã no ecrã da sala.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>A vista em grelha foi ativada</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Vários participantes podem partilhar o ecrã ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>A partilhar ecrã…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Está a partilhar o seu ecrã na vista em grelha.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pausar partilha</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Retomar partilha</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Parar partilha</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Partilha de ecrã em pausa…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>O seu ecrã está oculto na vista em grelha e não é visível no ecrã da sala.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Não é possível adicionar o seu ficheiro neste momento</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Está a ser carregado outro ficheiro para a sessão. Aguarde que o carregamento termine e tente novamente.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Escolha a qualidade do ecrã que partilha.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Desempenho mais rápido e estável&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>A qualidade da transmissão está definida para 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Qualidade superior, pode tornar o desempenho mais lento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>A qualidade da transmissão está definida para 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (recomendado)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Memorizar a minha escolha e definir como predefinição</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Defina a qualidade de transmissão predefinida:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Pode alterar isto mais tarde nas definições.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>A partilhar o seu ecrã...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>O seu ecrã está a ser apresentado no ecrã da sala</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>A aguardar aprovação</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Depois de aprovado, o seu ecrã será mostrado no ecrã da sala</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Partilha de ecrã recusada</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>O moderador recusou mostrar o seu ecrã no ecrã da sala.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Partilhe o seu ecrã no ecrã da sala.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Partilhe o seu ecrã na grelha do ecrã da sala.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Toque no círculo para partilhar o ecrã</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Toque no círculo para parar a partilha</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Pare a partilha do ecrã antes de participar numa sessão.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Saiu da sessão. Pare a partilha do ecrã.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Já não está a apresentar. Pare a partilha do ecrã tocando no círculo na aplicação ou na barra de estado do telemóvel.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Alterar idioma (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>O idioma da aplicação será definido como %1. Aplique para confirmar esta alteração.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Seleção de idioma:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessão cheia</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Lamentamos, mas foi atingido o número máximo de participantes da sessão. Aguarde que fique um lugar disponível e tente novamente.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Início de sessão como moderador não suportado</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>O ecrã da sala desta sessão não suporta o início de sessão como moderador. Atualize o respetivo software.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Modo de moderador necessário</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Para moderar esta sessão, ative o modo de moderador no ecrã da sala.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>O início de sessão expirou</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>O seu início de sessão expirou. Inicie sessão novamente.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Não é possível iniciar sessão</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Ocorreu um problema ao iniciar sessão na sua conta. Contacte o administrador de TI.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problema de ligação</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Ocorreu um problema inesperado. Tente novamente e, se o problema persistir, contacte o administrador de TI.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Ocorreu um problema</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Ocorreu um problema com a sua última ação. Tente novamente ou contacte o administrador do sistema.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>O modo de moderador está ativado</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anotações desativadas</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>O modo de moderador está ativado. Só o apresentador atual e o ecrã da sala podem adicionar anotações.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, percebi</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Apresentação desativada</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>O modo de moderador está ativado. Os itens partilhados só podem ser apresentados a partir do ecrã da sala.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>A vista em grelha está ativa, por isso a apresentação deste item está desativada. Para apresentar este item, tem de sair primeiro da vista em grelha.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Precisamos da sua autorização</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Partilha de ecrã em pausa</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>O seu ecrã não é visível no ecrã da sala até retomar.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Acesso à rede local</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Permita o acesso à rede local para encontrar ecrãs nas proximidades.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>À espera que o moderador o deixe entrar</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>O modo de sala de espera está ativado</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Ficheiro de vídeo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Escolha o que partilhar</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Janela (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Partilhar áudio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>A iniciar o controlo remoto</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>A controlar o ecrã</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Controlo remoto parado</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>O controlo remoto foi parado no ecrã da sala. Já não pode controlar o ecrã remotamente.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Controlo remoto terminado</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Um problema inesperado terminou o controlo remoto do ecrã da sala.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problema no controlo remoto</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Ocorreu um problema ao obter o ecrã da sala para o controlo remoto. Tente novamente.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>A transmitir o ecrã da sala</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Está a decorrer uma transmissão em direto do ecrã da sala. Veja a transmissão se precisar de ver de perto, ou participe na sessão se pretende partilhar o seu ecrã.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Ver transmissão</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Participar na sessão</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Ecrãs disponíveis</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Encontrámos &lt;b&gt;1&lt;/b&gt; ecrã nas proximidades</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Encontrámos &lt;b&gt;%1&lt;/b&gt; ecrãs nas proximidades</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Veja até %1 participantes no ecrã da sala.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Ativar o modo de moderador</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Não foi possível ligar como moderador. Tente novamente.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Ative o modo de moderador no ecrã da sala para moderar esta sessão.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>O ecrã da sala precisa de uma atualização de software antes de poder moderar esta sessão.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>O ecrã da sala precisa de uma atualização de software para suportar o modo de moderador.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Demasiados participantes</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Ainda não é suportado moderar uma sessão com participantes ilimitados.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Selecione a sua região</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Escolha a sua região para ligar ao servidor correto.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Estados Unidos e resto do mundo</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Apenas Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Partilhe o seu ecrã</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Ligue-se à sessão para partilhar o seu ecrã.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controle a sua sessão</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Convide participantes para partilhar e assuma o controlo da sua sessão</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID da sessão</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Introduza o ID apresentado no ecrã da sala</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>p. ex., Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Introduza um nome, pode ser o que quiser</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Ocorreu um problema</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Ocorreu um problema ao tentar ligar.&lt;br&gt;&lt;br&gt;Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Antes de poder controlar uma sessão, tem de atualizar o ecrã da sala para a versão mais recente.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Ativar o modo de moderador</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Antes de poder controlar a sessão, tem de ativar o modo de moderador.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>No ecrã da sala, ative o modo de moderador em Definições &gt; Gestão de sessões e volte a ligar.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Ocorreu um problema ao tentar ligar. Certifique-se de que esta aplicação e o ecrã da sala têm a versão mais recente.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Após a atualização, certifique-se de que o modo de moderador está ativado em Definições &gt; Gestão de sessões e volte a ligar.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>As ligações ilimitadas ainda não são suportadas</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Com as ligações ilimitadas ativadas, a sessão só pode ser controlada a partir do ecrã da sala.&lt;br/&gt;&lt;br/&gt;Para continuar, aceda ao ecrã da sala e desative as ligações ilimitadas em Definições &gt; Gestão de sessões.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>É necessário acesso à rede local</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Para ligar, abra as definições e permita o acesso à rede local para esta aplicação.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir definições</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Tem a certeza de que pretende sair desta sessão agora?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Pode voltar a participar com o ID da sessão até a sessão terminar. Transfira os itens partilhados de que precisa antes de sair.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Partilha de ecrã negada</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>A partilha do seu ecrã não foi aprovada pelo moderador</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(você)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Parar partilha</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ninguém está a apresentar agora</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>À espera de convite…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Partilhe o seu ecrã ou convide outra pessoa para partilhar…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Só pode apresentar o seu ecrã quando for convidado a partir do ecrã da sala.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>O modo de moderador está ativado. Só pode apresentar o seu ecrã quando for convidado a partir do ecrã da sala.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Quando estiver pronto, pode partilhar o seu ecrã ou controlar o ecrã da sala.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Aguarde, ou seja o primeiro a apresentar...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL do site</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Esta ligação web não parece válida. Tente novamente</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Adicionar ligação</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Ative o controlo tátil remoto para poder controlar o seu dispositivo a partir do ecrã da sala.&lt;br&gt;&lt;b&gt;Nota:&lt;/b&gt; esta funcionalidade requer uma sessão de ambiente de trabalho em X11 (Xorg); em Wayland, o ecrã da sala não pode controlar este computador.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Não é possível capturar o seu ecrã nesta sessão de ambiente de trabalho. Para o partilhar, termine a sessão e escolha uma sessão em X11 (Xorg) no ecrã de início de sessão.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>A identidade do ecrã da sala mudou</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>O ecrã da sala em %1 apresenta um certificado diferente do que apresentava antes. Isto acontece quando o ecrã foi reposto ou reinstalado, ou quando outro ecrã passou a ter o seu endereço, mas também pode significar que alguém está a intercetar a ligação. Ligue-se apenas se confiar neste ecrã.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Impressão digital anterior (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nova impressão digital (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Confiar e ligar</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Mostrar %1 em grande na grelha</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Mostrar %1 em tamanho normal na grelha</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Caneta preta</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Caneta vermelha</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Caneta azul</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Caneta verde</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Caneta amarela</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Parar o vídeo</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir o vídeo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pausar o vídeo</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicações</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>É necessário reiniciar</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Não foi possível fechar a última chamada. Reinicie o %1 para participar numa reunião.</translation>
    </message>
</context>
</TS>
