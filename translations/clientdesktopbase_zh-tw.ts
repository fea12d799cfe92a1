<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>離開工作階段</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>確定要離開此工作階段嗎？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>發生問題！</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>信令服務發生錯誤，因此無法與接收器建立連線。請稍後再試。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>加入工作階段</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>輸入會議室螢幕上顯示的會議 ID 以加入工作階段。</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>以主持人身分加入</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>輸入會議室螢幕上顯示的會議 ID 以主持工作階段。</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>連線身分：</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>會議 ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>輸入會議 ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>您的名稱</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>輸入您的名稱</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>其他參與者會看到您的名稱。</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>工作階段的參與者會看到您的名稱。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>您是教師嗎？</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登入</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>以教師身分登入</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>請輸入有效的會議 ID</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>請輸入 1 到 16 個字元的名稱</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>需要協助嗎？</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orvanta&lt;/b&gt; 解決方案</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共用項目</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>目前沒有人在簡報</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>目前沒有人在簡報。您可以分享螢幕，或遠端控制會議室螢幕。</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>成為第一個分享螢幕的人</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>您正在主持此工作階段</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>您可以遠端控制會議室螢幕</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>分享我的螢幕</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>邀請參與者</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>正在等候 %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>正在等候參與者分享螢幕或簡報影片。</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>會議 ID：%1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>正在簡報影片...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>此影片目前正在會議室螢幕上播放</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>正在簡報網頁連結...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>此網頁連結目前正在會議室螢幕上顯示</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>正在簡報螢幕...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1 的螢幕目前正在會議室螢幕上顯示</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>準備播放</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>正在播放...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>停止簡報</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>格狀檢視已啟用</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>多位參與者可以同時將螢幕分享到會議室螢幕。</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>確定要清除所有註解嗎？</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>此動作無法復原，所有參與者的註解都將被移除</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>音訊與視訊</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>串流</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>分享時將我的電腦靜音</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>分享時，電腦的聲音只會在會議室螢幕上播放。</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>觸控回傳控制</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>高影格速率</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>以較高的影格速率分享螢幕，讓影片更流暢。</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>這會使用更多網路頻寬與處理效能。</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>設定 Proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>音訊與視訊</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>喇叭</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>串流品質</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>選取串流品質：</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>自動偵測 Proxy 設定</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>使用自動設定指令碼</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>手動設定 Proxy</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>指令碼位址</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy 類型</translation>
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
        <translation>主機位址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>若 Proxy 需要密碼：</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Proxy 參數不完整</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>請輸入自動設定指令碼的位址。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>手動設定 Proxy 時，「主機位址」和「連接埠」為必填欄位。請輸入 Proxy 資訊後再試一次。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>手動設定 Proxy 時，請確認已輸入使用者名稱和密碼。請檢查後再試一次。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>錯誤類型：%1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>已成功設定 Proxy。</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>無法套用 Proxy 設定。請檢查後再試一次。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) 現已推出，您安裝的是 %5 (%3 %4)。</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>要立即下載嗎？</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>只需要一分鐘...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>正在下載更新...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>%1 獨立用戶端有可用的更新。請前往 %2 取得最新版本。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>正在離開工作階段...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>結束 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>確定要離開此工作階段並結束 %1 嗎？</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>離開工作階段</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 正在簡報</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>其他人正在簡報。若您想接手並將螢幕分享到會議室螢幕，請按一下「成為簡報者」。</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>成為簡報者</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>您想簡報什麼？</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>簡報相片</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>其他人正在簡報。要接手並在會議室螢幕上簡報嗎？</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>格狀檢視</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>結束格狀檢視</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>已加入格狀檢視</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>注意：邀請他人分享時，會議室螢幕上正在進行的所有內容都會結束。</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>邀請參與者分享其螢幕。</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>在會議室螢幕上同時檢視最多 %1 位參與者。</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>確認連線</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>您必須先在會議室螢幕上確認連線，才能控制此工作階段。</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>將自己設為主持人</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>若要控制此工作階段，請在會議室螢幕上將自己設為主持人。</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(您)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>分享中</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>移除參與者</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>確定要將 %1 從工作階段中移除嗎？</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>是，移除</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>結束格狀檢視會停止所有參與者的螢幕分享。確定要結束並返回會議室螢幕的首頁嗎？</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>是，結束</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>停止遠端控制</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>遠端控制進行中時無法使用格狀檢視。</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>若要開啟格狀檢視，您必須停止控制會議室螢幕。</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>停止控制</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>與其他參與者分享檔案和網頁連結</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 新增</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>正在新增...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>尚未分享任何內容</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>成為第一個上傳檔案或分享連結的人...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>尚未分享任何影片</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>從電腦上傳影片檔...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>尚未分享任何連結</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>分享網頁連結...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>尚未分享其他檔案</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>成為第一個分享文件、PDF、圖片等的人...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>請注意，工作階段結束時，所有共用項目都會被移除。</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>分享檔案</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>從電腦分享檔案</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>分享連結</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>分享網頁連結或網路影片</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>分享媒體</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>從裝置分享相片和影片</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>正在上傳影片...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>正在新增網頁連結...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>正在上傳檔案...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>上傳錯誤！</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>上傳失敗。請再試一次</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>已取消上傳！</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>已取消上傳。請再試一次</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>檔案上傳中...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>確定要將此影片從共用項目中移除嗎？</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>此動作無法復原，該項目將從所有已連線參與者的共用項目中移除。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>確定要將此網頁連結從共用項目中移除嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>確定要將此檔案從共用項目中移除嗎？</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP 檔案</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>圖片檔</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>音訊檔</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>純文字檔</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF 檔案</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>已下載 %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>分享網頁連結</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>輸入網頁或網路影片的位址。</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>它會新增到每位參與者的共用項目中。</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>請輸入有效的網址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>您已受邀簡報</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>有人邀請您將螢幕分享到會議室螢幕。</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>您想要做什麼？</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>您已受邀分享</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>有人邀請您將螢幕分享到會議室螢幕。</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>格狀檢視已啟用</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>多位參與者可以同時分享螢幕。</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>正在分享螢幕…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>您正在格狀檢視中分享螢幕。</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>暫停分享</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>繼續分享</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>停止分享</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>螢幕分享已暫停…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>您的螢幕已在格狀檢視中隱藏，會議室螢幕上看不到。</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>目前無法新增您的檔案</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>另一個檔案正在上傳到工作階段，請等候上傳完成後再試一次。</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>選擇您分享的螢幕品質。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;更快、更穩定的效能&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>串流品質已設為 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;更高畫質，可能降低效能&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>串流品質已設為 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (建議)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>記住我的選擇並設為預設</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>設定預設串流品質：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>您之後可以在設定中變更。</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>正在分享您的螢幕...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>您的螢幕目前正在會議室螢幕上簡報</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>等候核准</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>核准後，您的螢幕將顯示在會議室螢幕上</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>螢幕分享遭拒</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>主持人拒絕在會議室螢幕上顯示您的螢幕。</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>將您的螢幕分享到會議室螢幕。</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>不用了，謝謝</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>將您的螢幕分享到會議室螢幕的格狀檢視。</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>點選圓圈以分享螢幕</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>點選圓圈以停止分享</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>加入工作階段前，請先停止分享螢幕。</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>您已離開工作階段。請停止分享螢幕。</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>您已不再簡報。請點選應用程式中或手機狀態列中的圓圈來停止分享螢幕。</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>變更語言 (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>應用程式語言將設為 %1。請套用以確認此變更。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>語言選擇：</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>工作階段已滿</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>很抱歉，工作階段參與者人數已達上限。請等候空位後再試一次。</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>不支援以主持人身分登入</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>此工作階段的會議室螢幕不支援以主持人身分登入。請更新其軟體。</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>需要主持人模式</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>若要主持此工作階段，請在會議室螢幕上開啟主持人模式。</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>登入已過期</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>您的登入已過期。請重新登入。</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>無法登入</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>登入您的帳戶時發生問題。請聯絡您的 IT 管理員以取得協助。</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>連線問題</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>發生未預期的問題。請再試一次，若問題持續發生，請聯絡您的 IT 管理員。</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>發生問題</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>您的上一個動作發生問題。請再試一次，或聯絡系統管理員以取得協助。</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>主持人模式已啟用</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>註解已停用</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>主持人模式目前已啟用。只有目前的簡報者和會議室螢幕可以新增註解。</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>好，我知道了</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>簡報已停用</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>主持人模式已啟用。共用項目只能從會議室螢幕簡報。</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>格狀檢視目前已啟用，因此無法簡報此項目。若需要簡報此項目，請先結束格狀檢視。</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>需要您的授權</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>螢幕分享已暫停</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>在您繼續之前，會議室螢幕上看不到您的螢幕。</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>區域網路存取</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>允許存取區域網路以尋找附近的螢幕。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>正在等候主持人讓您進入</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>大廳模式已啟用</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>影片檔</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>選擇要分享的內容</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>整個螢幕</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>視窗 (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>分享音訊</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>正在啟動遠端控制</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>正在控制螢幕</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>遠端控制已停止</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>會議室螢幕已停止遠端控制。您無法再遠端控制該螢幕。</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>遠端控制已結束</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>未預期的問題導致會議室螢幕的遠端控制結束。</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>遠端控制發生問題</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>擷取會議室螢幕畫面以進行遠端控制時發生問題，請再試一次。</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>正在廣播會議室螢幕</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>會議室螢幕正在進行直播。若需要近看，請觀看直播；若您要分享螢幕，請加入工作階段。</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>觀看直播</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>加入工作階段</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>可用的螢幕</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>我們在附近找到 &lt;b&gt;1&lt;/b&gt; 台螢幕</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>我們在附近找到 &lt;b&gt;%1&lt;/b&gt; 台螢幕</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>在會議室螢幕上檢視最多 %1 位參與者。</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>啟用主持人模式</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>無法以主持人身分連線。請再試一次。</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>在會議室螢幕上開啟主持人模式即可主持此工作階段。</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>會議室螢幕需要更新軟體，您才能主持此工作階段。</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>會議室螢幕需要更新軟體才能支援主持人模式。</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>參與者過多</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>尚不支援主持參與者人數不限的工作階段。</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>選取您的地區</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>選取您的地區以連線到正確的伺服器。</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>美國及世界其他地區</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>僅限歐洲</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>分享您的螢幕</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>連線到工作階段以分享您的螢幕。</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>控制您的工作階段</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>邀請參與者分享並掌控您的工作階段</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>輸入會議室螢幕上顯示的 ID</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>例如 Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>請輸入名稱，任何您喜歡的名稱都可以</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>發生問題</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>嘗試連線時發生問題。&lt;br&gt;&lt;br&gt;請檢查您的網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>您必須先將會議室螢幕更新至最新版本，才能控制工作階段。</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>啟用主持人模式</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>您必須先啟用主持人模式，才能控制工作階段。&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>前往會議室螢幕，在「設定」&gt;「工作階段管理」中開啟主持人模式，然後重新連線。</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>嘗試連線時發生問題。請確認此應用程式和會議室螢幕皆為最新版本。</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>更新後，請確認已在「設定」&gt;「工作階段管理」中啟用主持人模式，然後重新連線。</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>尚不支援無限連線</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>啟用無限連線時，只能從會議室螢幕控制工作階段。&lt;br/&gt;&lt;br/&gt;若要繼續，請前往會議室螢幕，在「設定」&gt;「工作階段管理」中停用無限連線。</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>需要區域網路存取權</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>若要連線，請開啟設定並允許此應用程式存取區域網路。</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>確定要立即離開此工作階段嗎？</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>在工作階段結束前，您可以使用工作階段 ID 重新加入。離開前請下載您需要的共用項目。</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>螢幕分享遭拒</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>主持人未核准您的螢幕分享</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(您)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>停止分享</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>目前沒有人在簡報</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>正在等候邀請…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>分享您的螢幕，或邀請其他人分享…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>只有在會議室螢幕邀請您時，您才能簡報螢幕。</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>主持人模式已啟用。只有在會議室螢幕邀請您時，您才能簡報螢幕。</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>準備好後，您可以分享螢幕或控制會議室螢幕。</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>請稍候，或成為第一個簡報的人...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>網站網址</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>這看起來不是有效的網頁連結。請再試一次</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>新增連結</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>啟用觸控回傳，即可從會議室螢幕控制您的裝置。&lt;br&gt;&lt;b&gt;注意：&lt;/b&gt;此功能需要 X11 (Xorg) 桌面工作階段；在 Wayland 下，會議室螢幕無法控制這部電腦。</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>無法在此桌面工作階段中擷取您的螢幕。若要分享螢幕，請登出並在登入畫面選擇 X11 (Xorg) 工作階段。</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>會議室螢幕的身分已變更</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>位於 %1 的會議室螢幕出示的憑證與先前不同。螢幕經過重設或重新安裝，或另一台螢幕現在使用該位址時會發生這種情況，但這也可能表示有人正在攔截連線。請僅在信任此螢幕時連線。</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>先前的指紋 (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>新的指紋 (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>信任並連線</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>在格狀檢視中放大顯示 %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>在格狀檢視中以一般大小顯示 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>黑色畫筆</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>紅色畫筆</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>藍色畫筆</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>綠色畫筆</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>黃色畫筆</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>倒轉</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>停止影片</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放影片</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>暫停影片</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主畫面</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>無法關閉上一次通話。請重新啟動 %1 以加入會議。</translation>
    </message>
</context>
</TS>
