<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>·</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; to use this feature you will be asked to grant application access in System Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCK5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(You)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
