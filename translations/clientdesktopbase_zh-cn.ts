<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>离开会话</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>确定要离开此会话吗？</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>出现问题！</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>信令服务出错，因此无法与接收器建立连接。请稍后重试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>加入会话</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>输入会议室显示屏上显示的会议 ID 以加入会话。</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>以主持人身份加入</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>输入会议室显示屏上显示的会议 ID 以主持会话。</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>连接身份：</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>会议 ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>输入会议 ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的姓名</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>输入你的姓名</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>其他参与者会看到你的姓名。</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>会话参与者会看到你的姓名。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>你是教师吗？</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登录</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>以教师身份登录</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>请输入有效的会议 ID</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>请输入 1 到 16 个字符的姓名</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>需要帮助？</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orvanta&lt;/b&gt; 解决方案</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共享项目</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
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
        <translation>截取</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>目前没有人在演示</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>目前没有人在演示。你可以共享屏幕或远程控制会议室显示屏。</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>成为第一个共享屏幕的人</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>你正在主持此会话</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>你可以远程控制会议室显示屏</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>共享我的屏幕</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>邀请参与者</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>正在等待 %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>正在等待参与者共享屏幕或演示视频。</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>会议 ID：%1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>正在演示视频...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>此视频当前正在会议室显示屏上播放</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>正在演示网页链接...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>此网页链接当前正在会议室显示屏上显示</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>正在演示屏幕...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1 的屏幕当前正在会议室显示屏上显示</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>准备播放</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>正在播放...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>停止演示</translation>
    </message>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>网格视图已启用</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>多位参与者可以同时将屏幕共享到会议室显示屏。</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>确定要清除所有批注吗？</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>此操作无法撤消，所有参与者的批注都将被删除</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>音频和视频</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>流式传输</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>共享时将我的电脑静音</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>共享时，电脑的声音只在会议室显示屏上播放。</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>触控回传控制</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>高帧率</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>以更高的帧率共享屏幕，使视频更流畅。</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>这会占用更多网络带宽和处理能力。</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>设置代理</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>音频和视频</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>流式传输质量</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>选择流式传输质量：</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>自动检测代理设置</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>使用自动配置脚本</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>手动设置代理</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>脚本地址</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>代理类型</translation>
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
        <translation>主机地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>如果代理需要密码：</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>代理参数不完整</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>请输入自动配置脚本的地址。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>手动设置代理时，“主机地址”和“端口”为必填字段。请输入代理信息后重试。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>手动设置代理时，请确保已输入用户名和密码。请检查后重试。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>错误类型：%1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>代理已成功设置。</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>无法应用代理设置。请检查后重试。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) 现已推出，你安装的是 %5 (%3 %4)。</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>要立即下载吗？</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>只需一分钟...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>%1 独立客户端有可用更新。请访问 %2 获取最新版本。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>正在离开会话...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>确定要离开此会话并退出 %1 吗？</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>退出会话</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 正在演示</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>其他人正在演示。如果你想接管并将屏幕共享到会议室显示屏，请点击“成为演示者”。</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>成为演示者</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>你想演示什么？</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>演示照片</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>其他人正在演示。要接管并在会议室显示屏上演示吗？</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>退出网格视图</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>已添加到网格</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>注意：邀请他人共享时，会议室显示屏上正在进行的所有内容都将结束。</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>邀请参与者共享其屏幕。</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>在会议室显示屏上同时查看最多 %1 位参与者。</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>确认连接</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>你需要先在会议室显示屏上确认连接，才能控制此会话。</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>将自己设为主持人</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>要控制此会话，请在会议室显示屏上将自己设为主持人。</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(你)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>正在共享</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>移除参与者</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>确定要将 %1 从会话中移除吗？</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>是，移除</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>退出网格视图将停止所有参与者的屏幕共享。确定要退出并返回会议室显示屏的主页吗？</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>是，退出</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>停止远程控制</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>远程控制处于活动状态时无法使用网格视图。</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>要打开网格视图，你需要停止控制会议室显示屏。</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>停止控制</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>与其他参与者共享文件和网页链接</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>正在添加...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>尚未共享任何内容</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>成为第一个上传文件或共享链接的人...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>尚未共享任何视频</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>从电脑上传视频文件...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>尚未共享任何链接</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>共享网页链接...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>尚未共享其他文件</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>成为第一个共享文档、PDF、图片等的人...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>请注意，会话结束时所有共享项目都将被删除。</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>共享文件</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>从电脑共享文件</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>共享链接</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>共享网页链接或网络视频</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>共享媒体</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>从设备共享照片和视频</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>正在上传视频...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>正在添加网页链接...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>正在上传文件...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>上传出错！</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>上传失败。请重试</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>上传已取消！</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>上传已取消。请重试</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>文件正在上传...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>确定要从共享项目中移除此视频吗？</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>此操作无法撤消，该项目将从所有已连接参与者的共享项目中移除。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>确定要从共享项目中移除此网页链接吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>确定要从共享项目中移除此文件吗？</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP 文件</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>纯文本文件</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>已下载 %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>共享网页链接</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>输入网页或网络视频的地址。</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>它会被添加到每位参与者的共享项目中。</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>请输入有效的网址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>你已被邀请演示</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>有人邀请你将屏幕共享到会议室显示屏。</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>你想做什么？</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>你已被邀请共享</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>有人邀请你将屏幕共享到会议室显示屏。</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>网格视图已启用</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>多位参与者可以同时共享屏幕。</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>正在共享屏幕…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>你正在网格视图中共享屏幕。</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>暂停共享</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>继续共享</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>屏幕共享已暂停…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>你的屏幕已在网格视图中隐藏，会议室显示屏上不可见。</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>目前无法添加你的文件</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>另一个文件正在上传到会话，请等待上传完成后重试。</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>选择你共享的屏幕的质量。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;更快、更稳定的性能&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>流式传输质量设置为 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;更高画质，可能降低性能&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>流式传输质量设置为 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (推荐)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>记住我的选择并设为默认</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>设置默认流式传输质量：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>你可以稍后在设置中更改。</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>正在共享你的屏幕...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>你的屏幕当前正在会议室显示屏上演示</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>等待批准</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>批准后，你的屏幕将显示在会议室显示屏上</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>屏幕共享被拒绝</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>主持人拒绝在会议室显示屏上显示你的屏幕。</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>将你的屏幕共享到会议室显示屏。</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>不用了，谢谢</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>将你的屏幕共享到会议室显示屏的网格中。</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>点按圆圈以共享屏幕</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>点按圆圈以停止共享</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>加入会话前，请停止共享屏幕。</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>你已离开会话。请停止共享屏幕。</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>你已不再演示。请点按应用中或手机状态栏中的圆圈来停止共享屏幕。</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>更改语言 (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>应用语言将设置为 %1。请应用以确认此更改。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>语言选择：</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>会话已满</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>抱歉，会话参与者人数已达上限。请等待空位后重试。</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>不支持以主持人身份登录</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>此会话的会议室显示屏不支持以主持人身份登录。请更新其软件。</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>需要主持人模式</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>要主持此会话，请在会议室显示屏上开启主持人模式。</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>登录已过期</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>你的登录已过期。请重新登录。</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>无法登录</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>登录你的帐户时出现问题。请联系你的 IT 管理员寻求帮助。</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>连接问题</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>出现意外问题。请重试，如果问题仍然存在，请联系你的 IT 管理员。</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>遇到问题</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>你的上一个操作出现问题。请重试或联系系统管理员寻求帮助。</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>主持人模式已启用</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>批注已禁用</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>主持人模式当前已启用。只有当前演示者和会议室显示屏可以添加批注。</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>好的，知道了</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>演示已禁用</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>主持人模式已启用。共享项目只能从会议室显示屏演示。</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>网格视图当前处于活动状态，因此无法演示此项目。如需演示此项目，请先退出网格视图。</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>需要你的许可</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>屏幕共享已暂停</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>在你继续之前，会议室显示屏上将看不到你的屏幕。</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>本地网络访问</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>允许访问本地网络以查找附近的显示屏。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>正在等待主持人允许你进入</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>大厅模式已启用</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>选择要共享的内容</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>整个屏幕</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>窗口 (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>共享音频</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>正在启动远程控制</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>正在控制屏幕</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>远程控制已停止</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>会议室显示屏已停止远程控制。你无法再远程控制该屏幕。</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>远程控制已结束</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>意外问题导致会议室显示屏的远程控制结束。</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>远程控制出现问题</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>获取会议室显示屏画面以进行远程控制时出现问题，请重试。</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>正在广播会议室显示屏</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>会议室显示屏正在进行直播。如需近距离查看，请观看直播；如果你要共享屏幕，请加入会话。</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>观看直播</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>加入会话</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>可用的显示屏</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>我们在附近找到了 &lt;b&gt;1&lt;/b&gt; 台显示屏</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>我们在附近找到了 &lt;b&gt;%1&lt;/b&gt; 台显示屏</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>在会议室显示屏上查看最多 %1 位参与者。</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>启用主持人模式</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>无法以主持人身份连接。请重试。</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>在会议室显示屏上开启主持人模式即可主持此会话。</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>会议室显示屏需要更新软件，你才能主持此会话。</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>会议室显示屏需要更新软件才能支持主持人模式。</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>参与者过多</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>尚不支持主持参与者人数不限的会话。</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>选择你的地区</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>选择你的地区以连接到正确的服务器。</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>美国及世界其他地区</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>仅欧洲</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>共享你的屏幕</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>连接到会话以共享你的屏幕。</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>控制你的会话</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>邀请参与者共享并控制你的会话</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>输入会议室显示屏上显示的 ID</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>例如 Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>请输入姓名，可以是任何你喜欢的名字</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>出现问题</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>尝试连接时遇到问题。&lt;br&gt;&lt;br&gt;请检查你的网络连接并重试。</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>你必须先将会议室显示屏更新到最新版本，才能控制会话。</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>启用主持人模式</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>你必须先启用主持人模式，才能控制会话。&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>前往会议室显示屏，在“设置”&gt;“会话管理”中开启主持人模式，然后重新连接。</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>尝试连接时出现问题。请确保此应用和会议室显示屏均为最新版本。</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>更新后，请确保已在“设置”&gt;“会话管理”中启用主持人模式，然后重新连接。</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>尚不支持无限连接</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>启用无限连接后，只能从会议室显示屏控制会话。&lt;br/&gt;&lt;br/&gt;要继续，请前往会议室显示屏，在“设置”&gt;“会话管理”中停用无限连接。</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>需要本地网络访问权限</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>要连接，请打开设置并允许此应用访问本地网络。</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>确定要立即离开此会话吗？</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>在会话结束前，你可以使用会话 ID 重新加入。离开前请下载你需要的共享项目。</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>屏幕共享被拒绝</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>主持人未批准你的屏幕共享</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(你)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>目前没有人在演示</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>正在等待邀请…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>共享你的屏幕或邀请其他人共享…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>只有在会议室显示屏邀请你时，你才能演示屏幕。</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>主持人模式已启用。只有在会议室显示屏邀请你时，你才能演示屏幕。</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>准备就绪后，你可以共享屏幕或控制会议室显示屏。</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>请稍候，或成为第一个演示的人...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>网站网址</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>这看起来不是有效的网页链接。请重试</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>启用触控回传，即可从会议室显示屏控制你的设备。&lt;br&gt;&lt;b&gt;注意：&lt;/b&gt;此功能需要 X11 (Xorg) 桌面会话；在 Wayland 下，会议室显示屏无法控制这台电脑。</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>无法在此桌面会话中捕获你的屏幕。要共享屏幕，请注销并在登录界面选择 X11 (Xorg) 会话。</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>会议室显示屏的身份已更改</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>位于 %1 的会议室显示屏出示的证书与之前不同。显示屏被重置或重新安装，或另一台显示屏现在使用了该地址时会出现这种情况，但这也可能意味着有人正在拦截连接。请仅在信任此显示屏时连接。</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>之前的指纹 (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>新指纹 (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>信任并连接</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>在网格中放大显示 %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>在网格中以正常大小显示 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>黑色笔</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>红色笔</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>蓝色笔</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>绿色笔</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>黄色笔</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>快退</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>停止视频</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>暂停视频</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>快进</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主屏幕</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>无法关闭上一次通话。请重新启动 %1 以加入会议。</translation>
    </message>
</context>
</TS>
