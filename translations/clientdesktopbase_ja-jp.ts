<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>セッションから退出</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>このセッションから退出しますか？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>シグナリングサービスでエラーが発生したため、レシーバーに接続できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>セッションに参加</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>セッションに参加するには、会議室ディスプレイに表示されているミーティング ID を入力してください。</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>モデレーターとして参加</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>セッションをモデレートするには、会議室ディスプレイに表示されているミーティング ID を入力してください。</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>接続名:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ミーティング ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>ミーティング ID を入力</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>名前を入力</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>名前は他の参加者に表示されます。</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>名前はセッションの参加者に表示されます。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>教員の方ですか？</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google でサインイン</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>教員としてサインイン</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>有効なミーティング ID を入力してください</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>1～16 文字の名前を入力してください</translation>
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
        <translation>ヘルプが必要ですか？</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orvanta&lt;/b&gt; のソリューション</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共有アイテム</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>現在発表している人はいません</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>現在発表している人はいません。画面を共有するか、会議室ディスプレイをリモート操作できます。</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>最初に画面を共有しましょう</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>このセッションをモデレートしています</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>会議室ディスプレイをリモート操作できます</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>画面を共有</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>参加者を招待</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>リモート操作</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>%1 を待っています</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>参加者が画面を共有するか動画を発表するのを待っています。</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ミーティング ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>動画を発表中...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>この動画は現在、会議室ディスプレイに表示されています</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Web リンクを発表中...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>この Web リンクは現在、会議室ディスプレイに表示されています</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>画面を発表中...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1 さんの画面は現在、会議室ディスプレイに表示されています</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>再生の準備ができました</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>再生中...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>発表を停止</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>グリッド表示が有効です</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>複数の参加者が同時に会議室ディスプレイに画面を共有できます。</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>すべての書き込みを消去しますか？</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>この操作は元に戻せません。すべての参加者の書き込みが削除されます</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>オーディオとビデオ</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>ストリーミング</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>共有中はコンピューターをミュート</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>共有中、コンピューターの音声は会議室ディスプレイでのみ再生されます。</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>タッチバック操作</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>高フレームレート</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>より滑らかな映像にするため、高いフレームレートで画面を共有します。</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>ネットワーク帯域幅と処理能力をより多く使用します。</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>プロキシを設定</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>オーディオとビデオ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>ストリーミング品質</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>ストリーミング品質を選択:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>プロキシ設定を自動検出</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>自動構成スクリプトを使用</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>プロキシを手動で設定</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>スクリプトのアドレス</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>プロキシの種類</translation>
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
        <translation>ホストアドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>プロキシでパスワードが必要な場合:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>プロキシのパラメーターが不完全です</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>自動構成スクリプトのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>プロキシを手動で設定する場合、「ホストアドレス」と「ポート」は必須です。プロキシの情報を入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>プロキシを手動で設定する場合は、ユーザー名とパスワードが入力されていることを確認してください。確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>エラーの種類: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>プロキシを設定しました。</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>プロキシ設定を適用できませんでした。設定を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) が利用可能です。インストール済みのバージョンは %5 (%3 %4) です。</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>今すぐダウンロードしますか？</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>1 分ほどで完了します...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>アップデートをダウンロード</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>アップデートをダウンロード中...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>%1 スタンドアロンクライアントのアップデートがあります。最新バージョンは %2 から入手してください。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>セッションから退出しています...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>このセッションから退出して %1 を終了しますか？</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>セッションから退出</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 さんが発表中です</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>現在、他の参加者が発表しています。発表を引き継いで会議室ディスプレイに画面を共有するには、「発表者になる」をクリックしてください。</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>発表者になる</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>何を発表しますか？</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>写真を発表</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>現在、他の参加者が発表しています。引き継いで会議室ディスプレイで発表しますか？</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>グリッド表示を終了</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>グリッドに追加済み</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>注: 共有に招待すると、会議室ディスプレイで実行中の内容はすべて終了します。</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>参加者を画面共有に招待します。</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>会議室ディスプレイに最大 %1 人の参加者を同時に表示します。</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>接続を確認してください</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>このセッションを操作するには、先に会議室ディスプレイで接続を確認する必要があります。</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>自分をモデレーターに設定してください</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>このセッションを操作するには、会議室ディスプレイで自分をモデレーターに設定してください。</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(あなた)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共有中</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>参加者を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>%1 さんをセッションから削除しますか？</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>はい、削除します</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>グリッド表示を終了すると、画面を共有中のすべての参加者の共有が停止します。終了して会議室ディスプレイのホーム画面に戻りますか？</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>はい、終了します</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>リモート操作を停止</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>リモート操作中はグリッド表示を使用できません。</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>グリッド表示を開くには、会議室ディスプレイの操作を停止する必要があります。</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>操作を停止</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>他の参加者とファイルや Web リンクを共有します</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 追加</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>追加中...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>まだ何も共有されていません</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>最初にファイルをアップロードするか、リンクを共有しましょう...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>まだ動画は共有されていません</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>コンピューターから動画ファイルをアップロードします...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>まだリンクは共有されていません</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Web リンクを共有します...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>まだ他のファイルは共有されていません</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>最初にドキュメント、PDF、画像などを共有しましょう...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>セッションが終了すると、共有アイテムはすべて削除されます。</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>ファイルを共有</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>コンピューターからファイルを共有します</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>リンクを共有</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Web リンクまたは Web 動画を共有します</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>メディアを共有</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>デバイスから写真や動画を共有します</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>発表</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>動画をアップロード中...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Web リンクを追加中...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>ファイルをアップロード中...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>アップロードエラー</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>アップロードに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>アップロードをキャンセルしました</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>アップロードはキャンセルされました。もう一度お試しください</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>ファイルをアップロードしています...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>この動画を共有アイテムから削除しますか？</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>この操作は元に戻せません。接続中のすべての参加者の共有アイテムから削除されます。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>この Web リンクを共有アイテムから削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>このファイルを共有アイテムから削除しますか？</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP ファイル</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF ファイル</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 をダウンロードしました</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Web リンクを共有</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Web ページまたは Web 動画のアドレスを入力してください。</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>すべての参加者の共有アイテムに追加されます。</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>有効な Web アドレスを入力してください</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>発表に招待されました</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>会議室ディスプレイに画面を共有するよう招待されました。</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>どうしますか？</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>共有に招待されました</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>会議室ディスプレイに画面を共有するよう招待されました。</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>グリッド表示が有効になりました</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>複数の参加者が同時に画面を共有できます。</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>画面を共有中…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>グリッド表示で画面を共有しています。</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>共有を一時停止</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>共有を再開</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>画面共有を一時停止中…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>あなたの画面はグリッド表示で非表示になっており、会議室ディスプレイには表示されません。</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>現在ファイルを追加できません</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>別のファイルをセッションにアップロード中です。アップロードが完了するまで待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>共有する画面の品質を選択してください。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;高速で安定したパフォーマンス&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>ストリーミング品質は 720p に設定されています</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;高画質 (パフォーマンスが低下する場合があります)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>ストリーミング品質は 1080p に設定されています</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (推奨)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>選択を記憶してデフォルトに設定</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>デフォルトのストリーミング品質を設定:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>これは後で設定から変更できます。</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>画面を共有中...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>あなたの画面は現在、会議室ディスプレイで発表されています</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>承認待ち</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>承認されると、あなたの画面が会議室ディスプレイに表示されます</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>画面共有が拒否されました</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>モデレーターが会議室ディスプレイへのあなたの画面の表示を拒否しました。</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>会議室ディスプレイに画面を共有します。</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>会議室ディスプレイのグリッドに画面を共有します。</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>円をタップして画面を共有</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>円をタップして共有を停止</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>セッションに参加する前に画面共有を停止してください。</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>セッションから退出しました。画面共有を停止してください。</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>発表は終了しました。アプリ内またはスマートフォンのステータスバーにある円をタップして、画面共有を停止してください。</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>言語の変更 (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>アプリケーションの言語を %1 に設定します。この変更を確定するには適用してください。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>言語の選択:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>セッションが満員です</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>申し訳ありません。セッションの参加者数が上限に達しました。空きができるまで待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>モデレーターとしてのサインインはサポートされていません</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>このセッションの会議室ディスプレイは、モデレーターとしてのサインインに対応していません。ソフトウェアを更新してください。</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>モデレーターモードが必要です</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>このセッションをモデレートするには、会議室ディスプレイでモデレーターモードをオンにしてください。</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>サインインの有効期限が切れました</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>サインインの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>サインインできません</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>アカウントへのサインイン中に問題が発生しました。IT 管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>接続の問題</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>予期しない問題が発生しました。もう一度お試しください。問題が解決しない場合は IT 管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>直前の操作で問題が発生しました。もう一度お試しいただくか、システム管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>モデレーターモードが有効です</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>書き込みは無効です</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>モデレーターモードが有効です。書き込みを追加できるのは現在の発表者と会議室ディスプレイのみです。</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>了解しました</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>発表は無効です</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>モデレーターモードが有効です。共有アイテムは会議室ディスプレイからのみ発表できます。</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>グリッド表示が有効なため、このアイテムは発表できません。発表するには、先にグリッド表示を終了してください。</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>許可が必要です</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>画面共有を一時停止中</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>再開するまで、あなたの画面は会議室ディスプレイに表示されません。</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>ローカルネットワークへのアクセス</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>近くのディスプレイを検出するため、ローカルネットワークへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>モデレーターの入室許可を待っています</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>ロビーモードが有効です</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>共有する内容を選択</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>画面全体</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>ウィンドウ (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>音声を共有</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>リモート操作を開始しています</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>画面を操作中</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>リモート操作が停止しました</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>会議室ディスプレイでリモート操作が停止されました。画面をリモート操作できなくなりました。</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>リモート操作が終了しました</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>予期しない問題により、会議室ディスプレイのリモート操作が終了しました。</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>リモート操作の問題</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>リモート操作用に会議室ディスプレイの画面を取得中に問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>会議室ディスプレイをブロードキャスト中</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>会議室ディスプレイのライブブロードキャストが行われています。近くで見たい場合はブロードキャストを視聴し、画面を共有する場合はセッションに参加してください。</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>ブロードキャストを視聴</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>セッションに参加</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>利用可能なディスプレイ</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>近くに &lt;b&gt;1&lt;/b&gt; 台のディスプレイが見つかりました</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>近くに &lt;b&gt;%1&lt;/b&gt; 台のディスプレイが見つかりました</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>会議室ディスプレイに最大 %1 人の参加者を表示します。</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>モデレーターモードを有効にする</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>モデレーターとして接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>このセッションをモデレートするには、会議室ディスプレイでモデレーターモードをオンにしてください。</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>このセッションをモデレートするには、会議室ディスプレイのソフトウェアを更新する必要があります。</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>モデレーターモードに対応するには、会議室ディスプレイのソフトウェアを更新する必要があります。</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>参加者が多すぎます</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>参加者数無制限のセッションのモデレートにはまだ対応していません。</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>地域を選択</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>正しいサーバーに接続するため、地域を選択してください。</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>米国およびその他の地域</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>ヨーロッパのみ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>画面を共有</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>画面を共有するにはセッションに接続してください。</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>セッションを操作</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>参加者を共有に招待して、セッションを操作できます</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>会議室ディスプレイに表示されている ID を入力</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>例: Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>名前を入力してください (自由に付けられます)</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>接続中に問題が発生しました。&lt;br&gt;&lt;br&gt;インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>更新が必要です</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>セッションを操作するには、会議室ディスプレイを最新バージョンに更新する必要があります。</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>モデレーターモードを有効にする</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>セッションを操作するには、先にモデレーターモードを有効にする必要があります。&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>会議室ディスプレイで [設定] &gt; [セッション管理] からモデレーターモードをオンにして、もう一度接続してください。</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>接続中に問題が発生しました。このアプリと会議室ディスプレイが最新バージョンであることを確認してください。</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>更新後、[設定] &gt; [セッション管理] でモデレーターモードが有効になっていることを確認して、もう一度接続してください。</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>無制限接続にはまだ対応していません</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>無制限接続が有効な場合、セッションは会議室ディスプレイからのみ操作できます。&lt;br/&gt;&lt;br/&gt;続行するには、会議室ディスプレイで [設定] &gt; [セッション管理] から無制限接続を無効にしてください。</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>ローカルネットワークへのアクセスが必要です</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>接続するには、設定を開いてこのアプリにローカルネットワークへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>今すぐこのセッションから退出しますか？</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>セッションが終了するまでは、セッション ID を使って再参加できます。退出する前に、必要な共有アイテムをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>画面共有が拒否されました</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>モデレーターがあなたの画面共有を承認しませんでした</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(あなた)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>現在発表している人はいません</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>招待を待っています…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>画面を共有するか、他の参加者を共有に招待しましょう…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>画面を発表できるのは、会議室ディスプレイから招待された場合のみです。</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>モデレーターモードが有効です。画面を発表できるのは、会議室ディスプレイから招待された場合のみです。</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>準備ができたら、画面を共有するか、会議室ディスプレイを操作できます。</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>しばらくお待ちいただくか、最初に発表しましょう...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Web サイトの URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>有効な Web リンクではないようです。もう一度お試しください</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>タッチバックを有効にすると、会議室ディスプレイからデバイスを操作できます。&lt;br&gt;&lt;b&gt;注:&lt;/b&gt; この機能には X11 (Xorg) のデスクトップセッションが必要です。Wayland では、会議室ディスプレイからこのコンピューターを操作できません。</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>このデスクトップセッションでは画面をキャプチャできません。画面を共有するには、ログアウトしてログイン画面で X11 (Xorg) のセッションを選択してください。</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>会議室ディスプレイの識別情報が変更されました</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>%1 にある会議室のディスプレイが、以前とは異なる証明書を提示しています。これは、ディスプレイがリセットまたは再インストールされた場合や、別のディスプレイがそのアドレスを使うようになった場合に起こりますが、第三者が接続を傍受している可能性もあります。このディスプレイを信頼できる場合にのみ接続してください。</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>以前のフィンガープリント (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>新しいフィンガープリント (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>信頼して接続</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>%1 をグリッドで大きく表示</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>%1 をグリッドで通常サイズで表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>黒のペン</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>赤のペン</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>青のペン</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>緑のペン</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>黄色のペン</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>動画を停止</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>動画を一時停止</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>前回の通話を終了できませんでした。会議に参加するには %1 を再起動してください。</translation>
    </message>
</context>
</TS>
