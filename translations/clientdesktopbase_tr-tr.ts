<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Oturumdan ayrıl</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Bu oturumdan ayrılmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Ayrıl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Bir sorun oluştu!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Sinyal hizmetinde bir hata oluştu, bu nedenle alıcıyla bağlantı kurulamadı. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Oturuma katıl</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Oturuma katılmak için oda ekranında gösterilen toplantı kimliğini girin.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Moderatör olarak katıl</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Oturumu yönetmek için oda ekranında gösterilen toplantı kimliğini girin.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Şu adla bağlanılıyor:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Toplantı kimliği</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Toplantı kimliğini girin</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Adınızı girin</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Adınız diğer katılımcılara gösterilir.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Adınız oturumun katılımcılarına gösterilir.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Öğretmen misiniz?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google ile oturum aç</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Öğretmen olarak oturum aç</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Lütfen geçerli bir toplantı kimliği girin</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Lütfen 1 ile 16 karakter arasında bir ad girin</translation>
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
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Yardım mı gerekiyor?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Bir &lt;b&gt;Orvanta&lt;/b&gt; çözümü</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Katılımcılar</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Paylaşılan öğeler</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakala</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Şu anda kimse sunum yapmıyor</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Şu anda kimse sunum yapmıyor. Ekranınızı paylaşabilir veya oda ekranını uzaktan kontrol edebilirsiniz.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Ekranınızı ilk paylaşan siz olun</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Bu oturumu siz yönetiyorsunuz</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Oda ekranını uzaktan kontrol edebilirsiniz</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Ekranımı paylaş</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Katılımcı davet et</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Uzaktan Kontrol</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Bekleniyor: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Katılımcının ekranını paylaşması veya bir video sunması bekleniyor.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Toplantı kimliği: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video sunuluyor...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Bu video şu anda oda ekranında gösteriliyor</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Web bağlantısı sunuluyor...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Bu web bağlantısı şu anda oda ekranında gösteriliyor</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Ekran sunuluyor...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1 adlı katılımcının ekranı şu anda oda ekranında gösteriliyor</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Oynatmaya hazır</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Oynatılıyor...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Sunumu durdur</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Siz</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz tahta</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Izgara görünümü etkin</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Birden çok katılımcı ekranlarını oda ekranında aynı anda paylaşabilir.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Tüm ek açıklamaları temizlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Bu işlem geri alınamaz, tüm katılımcıların ek açıklamaları kaldırılır</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Ses ve Video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Yayın</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Paylaşım sırasında bilgisayarımın sesini kapat</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Paylaşım sırasında bilgisayarınızın sesi yalnızca oda ekranında çalınır.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback kontrolü</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Yüksek kare hızı</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Daha akıcı bir video için ekranınızı daha yüksek kare hızında paylaşın.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Bu, daha fazla ağ bant genişliği ve işlem gücü kullanır.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy ayarla</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Ses ve video</translation>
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
        <translation>Hoparlörler</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Yayın kalitesi</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Yayın kalitesini seçin:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Proxy yok</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Proxy ayarlarını otomatik algıla</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Otomatik yapılandırma betiği kullan</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Proxy&apos;yi elle ayarla</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Betik adresi</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy türü</translation>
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
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Proxy parola gerektiriyorsa:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Eksik proxy parametreleri</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Lütfen otomatik yapılandırma betiğinin adresini girin.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Proxy elle ayarlanırken &quot;Sunucu adresi&quot; ve &quot;Bağlantı noktası&quot; alanları zorunludur. Lütfen proxy bilgilerinizi girip tekrar deneyin.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Proxy elle ayarlanırken kullanıcı adınızı ve parolanızı girdiğinizden emin olun. Lütfen kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Hata türü: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxy&apos;niz başarıyla ayarlandı.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Proxy ayarları uygulanamadı. Lütfen ayarları kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yeni bir sürüm mevcut</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) artık kullanılabilir; sizde yüklü olan sürüm %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Şimdi indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Bu yalnızca bir dakika sürer...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Güncellemeyi indir</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Daha sonra hatırlat</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Güncelleme indiriliyor...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme Mevcut</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Bağımsız %1 istemcisi için bir güncelleme mevcut. En son sürümü edinmek için lütfen %2 adresini ziyaret edin.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>İmleç</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Oturumdan ayrılınıyor...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 uygulamasından çık</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Bu oturumdan ayrılıp %1 uygulamasından çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Oturumdan çık</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 sunum yapıyor</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Şu anda başka biri sunum yapıyor. Kontrolü devralıp ekranınızı oda ekranında paylaşmak istiyorsanız &quot;Sunucu ol&quot;a tıklayın.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Sunucu ol</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Ne sunmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Fotoğraf sun</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Şu anda başka biri sunum yapıyor. Devralıp oda ekranında sunum yapmak ister misiniz?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Izgara görünümü</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Izgara görünümünden çık</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Izgaraya eklendi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Not: Birini paylaşmaya davet ettiğinizde oda ekranında etkin olan her şey sonlandırılır.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Bir katılımcıyı ekranını paylaşmaya davet edin.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Oda ekranında aynı anda en fazla %1 katılımcıyı görüntüleyin.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bağlantınızı onaylayın</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Bu oturumu kontrol edebilmek için önce oda ekranında bağlantınızı onaylamanız gerekir.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Kendinizi moderatör olarak ayarlayın</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Bu oturumu kontrol etmek için lütfen oda ekranında kendinizi moderatör olarak ayarlayın.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Siz)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Paylaşıyor</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Davet et</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Katılımcıyı kaldır</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>%1 adlı katılımcıyı oturumdan kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Evet, kaldır</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Izgara görünümünden çıkmak, şu anda ekran paylaşan tüm katılımcıların paylaşımını durdurur. Çıkıp oda ekranının giriş sayfasına dönmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Evet, çık</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Uzaktan Kontrolü Durdur</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Uzaktan Kontrol etkinken Izgara Görünümü kullanılamaz.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Izgara Görünümü&apos;nü açmak için oda ekranını kontrol etmeyi bırakmanız gerekir.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Kontrolü Bırak</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Dosyaları ve web bağlantılarını diğer katılımcılarla paylaşın</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Ekle</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ekleniyor...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Henüz hiçbir şey paylaşılmadı</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>İlk dosyayı yükleyen veya bir bağlantı paylaşan siz olun...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Henüz video paylaşılmadı</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Bilgisayarınızdan bir video dosyası yükleyin...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Henüz bağlantı paylaşılmadı</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Bir web bağlantısı paylaşın...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Henüz başka dosya paylaşılmadı</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>İlk belgeyi, PDF&apos;yi, görüntüyü vb. paylaşan siz olun...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Lütfen unutmayın: oturumunuz sona erdiğinde tüm paylaşılan öğeler kaldırılır.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Dosya paylaş</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Bilgisayarınızdan bir dosya paylaşın</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Bağlantı paylaş</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Bir web bağlantısı veya web videosu paylaşın</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Medya paylaş</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Cihazınızdan fotoğraf ve video paylaşın</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Video yükleniyor...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Web bağlantısı ekleniyor...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Dosya yükleniyor...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Yükleme hatası!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Yükleme başarısız oldu. Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Yükleme iptal edildi!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Yükleme iptal edildi. Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Dosya yükleniyor...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Bu videoyu paylaşılan öğelerden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Bu işlem geri alınamaz ve öğe, bağlı tüm katılımcıların paylaşılan öğelerinden kaldırılır.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Bu web bağlantısını paylaşılan öğelerden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Bu dosyayı paylaşılan öğelerden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP dosyası</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Görüntü dosyası</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Ses dosyası</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Düz metin dosyası</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF dosyası</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Dosya seçin</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 indirildi</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Web bağlantısı paylaş</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Bir web sayfasının veya web videosunun adresini girin.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Her katılımcının paylaşılan öğelerine eklenir.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Lütfen geçerli bir web adresi girin</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sunum yapmaya davet edildiniz</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Biri sizi ekranınızı oda ekranında paylaşmaya davet etti.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Ne yapmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Paylaşmaya davet edildiniz</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Biri sizi ekranınızı oda ekranında paylaşmaya davet etti.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Izgara görünümü etkinleştirildi</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Birden çok katılımcı ekranını aynı anda paylaşabilir.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Ekran paylaşılıyor…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Ekranınızı ızgara görünümünde paylaşıyorsunuz.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Paylaşımı duraklat</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Paylaşımı sürdür</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Paylaşımı durdur</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Ekran paylaşımı duraklatıldı…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ekranınız ızgara görünümünde gizlendi ve oda ekranında görünmüyor.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Dosyanız şu anda eklenemiyor</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Oturuma başka bir dosya yükleniyor. Lütfen yüklemenin tamamlanmasını bekleyip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Paylaştığınız ekranın kalitesini seçin.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Daha hızlı, daha kararlı performans&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Yayın kalitesi 720p olarak ayarlandı</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Daha yüksek kalite, performansı yavaşlatabilir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Yayın kalitesi 1080p olarak ayarlandı</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (önerilen)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Seçimimi hatırla ve varsayılan olarak ayarla</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Varsayılan yayın kalitenizi ayarlayın:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Bunu daha sonra ayarlardan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Ekranınız paylaşılıyor...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Ekranınız şu anda oda ekranında sunuluyor</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Onay bekleniyor</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Onaylandığında ekranınız oda ekranında gösterilecek</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Ekran paylaşımı reddedildi</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderatör, ekranınızı oda ekranında göstermeyi reddetti.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Ekranınızı oda ekranında paylaşın.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Hayır, teşekkürler</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Ekranınızı oda ekranındaki ızgarada paylaşın.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Ekranı paylaşmak için daireye dokunun</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Paylaşımı durdurmak için daireye dokunun</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Lütfen bir oturuma katılmadan önce ekran paylaşımını durdurun.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Oturumdan ayrıldınız. Lütfen ekran paylaşımını durdurun.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Artık sunum yapmıyorsunuz. Lütfen uygulamadaki veya telefonunuzun durum çubuğundaki daireye dokunarak ekran paylaşımını durdurun.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Dili değiştir (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Uygulama dili %1 olarak ayarlanacak. Bu değişikliği onaylamak için lütfen uygulayın.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Dil seçimi:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Oturum dolu</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Üzgünüz, oturumun azami katılımcı sayısına ulaşıldı. Bir yer açılmasını bekleyip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Moderatör olarak oturum açma desteklenmiyor</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Bu oturumun oda ekranı moderatör olarak oturum açmayı desteklemiyor. Lütfen yazılımını güncelleyin.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderatör modu gerekli</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Bu oturumu yönetmek için oda ekranında moderatör modunu açın.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Oturum süresi doldu</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Oturumunuzun süresi doldu. Lütfen tekrar oturum açın.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Oturum açılamıyor</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Hesabınızda oturum açılırken bir sorun oluştu. Lütfen BT yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Bağlantı sorunu</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Beklenmeyen bir sorun oluştu. Lütfen tekrar deneyin; sorun devam ederse BT yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Sorunla karşılaşıldı</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Son işleminizde bir sorunla karşılaştık. Lütfen tekrar deneyin veya yardım için sistem yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderatör modu etkin</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Ek açıklamalar devre dışı</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatör modu şu anda etkin. Ek açıklamalar yalnızca geçerli sunucu tarafından ve oda ekranında eklenebilir.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Tamam, anladım</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Sunum devre dışı</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatör modu etkin. Paylaşılan öğeler yalnızca oda ekranından sunulabilir.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Izgara görünümü şu anda etkin olduğundan bu öğenin sunumu devre dışı. Bu öğeyi sunmanız gerekiyorsa önce Izgara görünümünden çıkmalısınız.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>İzninize ihtiyacımız var</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Ekran paylaşımı duraklatıldı</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Siz sürdürene kadar ekranınız oda ekranında görünmez.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Yerel ağ erişimi</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Yakındaki ekranları bulmak için yerel ağa erişime izin verin.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Moderatörün sizi içeri almasını bekliyorsunuz</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Lobi modu etkin</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Video dosyası</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Ne paylaşacağınızı seçin</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Tüm ekran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Pencere (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Sesi paylaş</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Uzaktan kontrol başlatılıyor</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ekran kontrol ediliyor</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Uzaktan Kontrol Durduruldu</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Uzaktan kontrol oda ekranında durduruldu. Artık ekranı uzaktan kontrol edemezsiniz.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Uzaktan Kontrol Sona Erdi</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Beklenmeyen bir sorun, oda ekranının Uzaktan Kontrolünü sonlandırdı.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Uzaktan Kontrol Sorunu</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Uzaktan Kontrol için oda ekranı görüntüsü alınırken bir sorun oluştu, lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Oda Ekranı Yayınlanıyor</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Oda ekranı canlı olarak yayınlanıyor. Daha yakından bakmanız gerekiyorsa yayını izleyin veya ekranınızı paylaşmak için buradaysanız oturuma katılın.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Yayını izle</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Oturuma katıl</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Kullanılabilir ekranlar</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Yakınlarda &lt;b&gt;1&lt;/b&gt; ekran bulduk</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Yakınlarda &lt;b&gt;%1&lt;/b&gt; ekran bulduk</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Oda ekranında en fazla %1 katılımcıyı görüntüleyin.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Moderatör modunu etkinleştir</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Moderatör olarak bağlanılamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Bu oturumu yönetmek için oda ekranında moderatör modunu açın.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Bu oturumu yönetebilmeniz için oda ekranının yazılım güncellemesi alması gerekiyor.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Moderatör modunu desteklemesi için oda ekranının yazılım güncellemesi alması gerekiyor.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Çok fazla katılımcı</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Sınırsız katılımcılı bir oturumun yönetilmesi henüz desteklenmiyor.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Bölgenizi seçin</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Doğru sunucuya bağlanmak için bölgenizi seçin.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Amerika Birleşik Devletleri ve Dünyanın Geri Kalanı</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Yalnızca Avrupa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Ekranınızı paylaşın</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Ekranınızı paylaşmak için oturuma bağlanın.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Oturumunuzu kontrol edin</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Katılımcıları paylaşmaya davet edin ve oturumunuzun kontrolünü alın</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum kimliği</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Oda ekranında gösterilen kimliği girin</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>ör. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Lütfen bir ad girin, istediğiniz herhangi bir ad olabilir</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Bağlanmaya çalışırken bir sorunla karşılaştık.&lt;br&gt;&lt;br&gt;Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Güncelleme gerekli</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Bir oturumu kontrol edebilmek için önce oda ekranını en son sürüme güncellemeniz gerekir.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Moderatör modunu etkinleştir</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Oturumu kontrol edebilmek için önce Moderatör modunu etkinleştirmeniz gerekir.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Oda ekranına gidip Ayarlar &gt; Oturum Yönetimi&apos;nden Moderatör modunu açın, ardından yeniden bağlanın.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Bağlanılamadı</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Bağlanmaya çalışırken bir sorun oluştu. Lütfen bu uygulamanın ve oda ekranının en son sürümde olduğundan emin olun.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Güncellemeden sonra Ayarlar &gt; Oturum Yönetimi&apos;nde Moderatör modunun etkin olduğundan emin olun, ardından yeniden bağlanın.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Sınırsız Bağlantı henüz desteklenmiyor</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Sınırsız Bağlantı etkinken oturum yalnızca oda ekranından kontrol edilebilir.&lt;br/&gt;&lt;br/&gt;Devam etmek için oda ekranına gidip Ayarlar &gt; Oturum Yönetimi&apos;nden Sınırsız Bağlantı&apos;yı devre dışı bırakın.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Yerel ağ erişimi gerekli</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Bağlanmak için ayarları açın ve bu uygulamanın yerel ağa erişmesine izin verin.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ayarları aç</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Bu oturumdan şimdi ayrılmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Oturum sona erene kadar Oturum kimliğini kullanarak yeniden katılabilirsiniz. Lütfen ayrılmadan önce ihtiyacınız olan paylaşılan öğeleri indirin.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Ekran paylaşımı reddedildi</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Ekran paylaşımınız moderatör tarafından onaylanmadı</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(siz)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Paylaşımı durdur</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Şu anda kimse sunum yapmıyor</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Davet bekleniyor…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Ekranınızı paylaşın veya paylaşması için başka birini davet edin…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Ekranınızı yalnızca oda ekranından davet edildiğinizde sunabilirsiniz.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderatör modu etkin. Ekranınızı yalnızca oda ekranından davet edildiğinizde sunabilirsiniz.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Hazır olduğunuzda ekranınızı paylaşabilir veya oda ekranını kontrol edebilirsiniz.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Biraz bekleyin veya ilk sunumu siz yapın...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Web sitesi URL&apos;si</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Bu geçerli bir web bağlantısına benzemiyor. Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Bağlantı ekle</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Cihazınızı oda ekranından kontrol edebilmek için touchback&apos;i etkinleştirin.&lt;br&gt;&lt;b&gt;Not:&lt;/b&gt; Bu özellik X11 (Xorg) üzerinde bir masaüstü oturumu gerektirir; Wayland altında oda ekranı bu bilgisayarı kontrol edemez.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Bu masaüstü oturumunda ekranınız yakalanamıyor. Paylaşmak için oturumu kapatın ve giriş ekranında X11 (Xorg) üzerinde bir oturum seçin.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Oda ekranının kimliği değişti</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>%1 adresindeki oda ekranı daha önce sunduğundan farklı bir sertifika sunuyor. Bu durum ekran sıfırlandığında veya yeniden kurulduğunda ya da adresini artık başka bir ekran kullandığında olur, ancak birinin bağlantıyı dinlediği anlamına da gelebilir. Yalnızca bu ekrana güveniyorsanız bağlanın.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Önceki parmak izi (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Yeni parmak izi (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Güven ve bağlan</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Kaldır: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Izgarada büyük göster: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Izgarada normal boyutta göster: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Siyah kalem</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Kırmızı kalem</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Mavi kalem</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Yeşil kalem</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Sarı kalem</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Geri atla</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Videoyu durdur</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Videoyu oynat</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Videoyu duraklat</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>İleri atla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana ekran</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Yeniden başlatma gerekli</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Son arama kapatılamadı. Bir toplantıya katılmak için lütfen %1 uygulamasını yeniden başlatın.</translation>
    </message>
</context>
</TS>
