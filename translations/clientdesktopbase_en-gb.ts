<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Leave session</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Are you sure you want to leave this session?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>There&apos;s been a problem!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>An error was encountered with the signalling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Join a session</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Enter the meeting ID shown on the main display to join the session.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Join as a moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Enter the meeting ID shown on the main display to moderate the session.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Connecting as:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Meeting ID</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Enter meeting ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Your name is shown to the other participants.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Your name is shown to the participants of the session.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Are you a teacher?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Sign in with Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Sign in as a Teacher</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Please enter a valid meeting ID</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Please enter a name of 1 to 16 characters</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Need help?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</translation>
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
        <translation>Shared items</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Nobody is presenting at the moment</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Be the first to share your screen</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>You are moderating this session</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>You can control the main display remotely</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Share my screen</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Invite a participant</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Waiting on %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Waiting on the participant to share their screen or present a video.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Meeting ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video being presented...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>This video is currently being shown on the main room display</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Web link being presented...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>This web link is currently being shown on the main room display</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Screen being presented...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1’s screen is currently being shown on the main room display</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Ready to play</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Playing...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stop presenting</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Grid view is active</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Several participants can share their screens on the main display at once.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Are you sure you want to clear all annotations?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>This cannot be undone, all participants&apos; annotations will be removed</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio &amp; Video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Mute my computer while sharing</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Your computer&apos;s sound is played only on the main display while you share it.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback control</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>High frame rate</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Share your screen at a higher frame rate for smoother video.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>This uses more network bandwidth and processing power.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Set proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Audio &amp; video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Streaming quality</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Select streaming quality:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Auto-detect proxy settings</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Use automatic configuration script</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Setup proxy manually</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Script address</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy type</translation>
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
        <translation>Host address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>If proxy requires a password:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Incomplete proxy parameters</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Please enter the address of the automatic configuration script.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Error type: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Your proxy has been set successfully.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>The proxy settings could not be applied. Please check them and try again.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Would you like to download it now?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>This should only take a minute...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Download update</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Remind me later</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Downloading update...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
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
        <translation>Leaving the session...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Exit %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Are you sure you want to leave this session and exit %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Exit session</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 is presenting</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Become presenter</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>What would you like to present?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Present photos</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Someone else is currently presenting. Do you want to take over and present to the main display?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Grid view</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Exit Grid view</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Added to Grid</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Note: When you invite someone to share, whatever is active on the main display will be ended..</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invite a participant to share their screen.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>View up to %1 participants on the main display at once.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirm your connection</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>You need to confirm your connection on the main display before you can control this session.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Set yourself as moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>To control this session, please set yourself as a moderator on the main display.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(You)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Remove participant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Are you sure you want to remove %1 from the session?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Yes, remove</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Yes, exit</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stop Remote Control</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Grid View cannot be used while Remote Control is active.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>To open Grid View, you need to stop controlling the main display.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Stop Controlling</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Share files and web links with other participants</translation>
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
        <translation>Other</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Add</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Adding...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Nothing has been shared yet</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Be the first to upload a file, or share a link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>No videos have been shared yet</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Upload a video file from your computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>No links have been shared yet</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Share a web link...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>No other files have been shared yet</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Be the first to share a document, PDF, image etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Please note, all shared items will be removed when your session ends.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Share a file</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Share a file from your computer</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Share a link</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Share a web link or web video</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Share media</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Share photos and videos from your device</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Uploading video...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Adding web link...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Uploading file...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Upload error!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Upload failed. Please try again</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Upload cancelled!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Upload cancelled. Please try again</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>File being uploaded...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Are you sure you want to remove this video from shared items?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>This cannot be undone and will be removed from the shared items of all connected participants.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Are you sure you want to remove this web link from shared items?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Are you sure you want to remove this file from shared items?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip file</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audio file</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Plain text file</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Pdf file</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 downloaded</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Share a web link</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Enter the address of a web page or web video.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>It is added to the shared items of every participant.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Please enter a valid web address</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>You&apos;ve been invited to present</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Someone has invited you to share your screen to the main session room display.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>What would you like to do?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>You&apos;ve been invited to share</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Someone has invited you to share your screen to the main display.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Grid view has been enabled</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Multiple participants can share their screen at the same time.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Screen sharing…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>You&apos;re sharing your screen in grid view.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pause share</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Resume share</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Stop share</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Screen sharing paused…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Your screen is hidden from the grid view and cannot be seen on the main display.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Unable to add your file at this time</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Another file is being uploaded to the session, please wait for the upload to complete and try again.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Choose the quality of the screen you share.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Proceed</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Streaming quality is set to 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Streaming quality is set to 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (recommended)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Remember my choice and set as default</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Set your default streaming quality:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>You can change this later in the settings.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Sharing your screen...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Your screen is currently being presented to the main meeting room display</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Awaiting approval</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Once approved, your screen will be shown on the main display</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Screen share declined</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>The moderator declined to show your screen on the main display.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Share your screen to the main display.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>No thanks</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Share your screen to the grid on the main display.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Tap circle to share screen</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Tap circle to stop sharing</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Please stop sharing your screen before joining a session.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>You have left the session. Please stop sharing your screen.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Change language (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>The application language will be set to %1. Please apply to confirm this change.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Language selection:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Session full</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Moderator sign-in not supported</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>The main display of this session does not support signing in as a moderator. Please update its software.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderator mode needed</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>To moderate this session, turn on moderator mode on the main display.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Sign-in expired</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Your sign-in has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Unable to Sign In</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Connection issue</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Problem encountered</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderator mode is enabled</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Annotations disabled</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Ok, got it</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presenting disabled</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderator mode is enabled. Shared items can only be presented from the main display.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>We need your permission</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Screen sharing paused</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Your screen cannot be seen on the main display until you resume.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Local network access</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Allow access to the local network to find displays nearby.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Waiting for the moderator to let you in</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Lobby mode is enabled</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Video file</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Choose what to share</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Entire screen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Window (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Share audio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Starting remote control</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Controlling screen</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Remote Control Stopped</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Remote control has been stopped on the main display. You can no longer control the screen remotely.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Remote Control Ended</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>An unexpected issue has ended the Remote Control of the main display.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Remote Control Issue</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>There was an issue retrieving the main display screen for Remote Control, so please try again.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Broadcasting Main Display</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>View broadcast</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Join session</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Available displays</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>We have found &lt;b&gt;1&lt;/b&gt; display nearby</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>View up to %1 participants on the main display.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Enable moderator mode</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Could not connect as a moderator. Please try again.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Turn on moderator mode on the main display to moderate this session.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>The main display needs a software update before you can moderate this session.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>The main display needs a software update to support moderator mode.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Too many participants</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Moderating a session with unlimited participants is not supported yet.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Select your region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Choose your region to connect to the correct server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>United States and the Rest of the World</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Europe only</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Share your screen</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Connect to the session to share your screen.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Control your session</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invite participants to share and take control of your session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Session ID</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Enter the ID shown on the main display</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>e.g. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Please enter a name, it can be anything you like</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>There’s been a problem</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update required</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Before you can control a session, you must update the main display to the latest version.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Enable Moderator mode</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Failed to connect</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Unlimited Connections isn&apos;t supported yet</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Local network access is required</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>To connect, open settings and allow local network access for this app.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Are you sure you want to leave this session now?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Screen share denied</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Your screen share was not approved by the moderator</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(you)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stop sharing</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>No one’s presenting right now</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Waiting for invite…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Share your screen or invite someone else to share…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>You can only present your screen when invited from the main display.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderator mode is enabled. You can only present your screen when invited from the main display.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>When you’re ready, you can share your screen or control the main display.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Hold tight, or be the first to present...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Website url</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>This doesn’t look like a valid web link. Please try again</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Add link</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>The room display&apos;s identity has changed</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Previous fingerprint (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>New fingerprint (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Trust and connect</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Show %1 large in the grid</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Show %1 at normal size in the grid</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Black pen</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Red pen</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blue pen</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Green pen</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Yellow pen</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Skip back</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Stop video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Play video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pause video</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Skip forward</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Restart needed</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>The last call could not be closed. Please restart %1 to join a meeting.</translation>
    </message>
</context>
</TS>
