<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>مغادرة الجلسة</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>هل تريد بالتأكيد مغادرة هذه الجلسة؟</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>حدثت مشكلة!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>حدث خطأ في خدمة الإشارات، لذا تعذّر الاتصال بجهاز الاستقبال. يُرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>أدخل معرّف الاجتماع المعروض على شاشة القاعة للانضمام إلى الجلسة.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>الانضمام كمشرف</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>أدخل معرّف الاجتماع المعروض على شاشة القاعة للإشراف على الجلسة.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>الاتصال باسم:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>معرّف الاجتماع</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>أدخل معرّف الاجتماع</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>أدخل اسمك</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>يظهر اسمك للمشاركين الآخرين.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>يظهر اسمك للمشاركين في الجلسة.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>هل أنت معلّم؟</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>تسجيل الدخول باستخدام Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>تسجيل الدخول كمعلّم</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>يُرجى إدخال معرّف اجتماع صالح</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>يُرجى إدخال اسم من 1 إلى 16 حرفًا</translation>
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
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>هل تحتاج إلى مساعدة؟</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>حل من &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>المشاركون</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>العناصر المشتركة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>لا أحد يقدّم حاليًا</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>لا أحد يقدّم حاليًا. يمكنك مشاركة شاشتك أو التحكم في شاشة القاعة عن بُعد.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>كن أول من يشارك شاشته</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>أنت تشرف على هذه الجلسة</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>يمكنك التحكم في شاشة القاعة عن بُعد</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>مشاركة شاشتي</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>دعوة مشارك</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>في انتظار %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>في انتظار أن يشارك المشارك شاشته أو يقدّم مقطع فيديو.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>معرّف الاجتماع: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>جارٍ تقديم الفيديو...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>يُعرض هذا الفيديو حاليًا على شاشة القاعة</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>جارٍ تقديم رابط الويب...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>يُعرض رابط الويب هذا حاليًا على شاشة القاعة</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>جارٍ تقديم الشاشة...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>تُعرض شاشة %1 حاليًا على شاشة القاعة</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>جاهز للتشغيل</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>جارٍ التشغيل...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>إيقاف التقديم</translation>
    </message>
    <message>
        <source>You</source>
        <translation>أنت</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>طريقة العرض الشبكية نشطة</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>يمكن لعدة مشاركين مشاركة شاشاتهم على شاشة القاعة في الوقت نفسه.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>هل تريد بالتأكيد مسح جميع التعليقات التوضيحية؟</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>لا يمكن التراجع عن هذا الإجراء، وستُزال التعليقات التوضيحية لجميع المشاركين</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>الصوت والفيديو</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>كتم صوت الكمبيوتر أثناء المشاركة</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>يُشغَّل صوت الكمبيوتر على شاشة القاعة فقط أثناء المشاركة.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>التحكم باللمس</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>معدل إطارات مرتفع</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>شارك شاشتك بمعدل إطارات أعلى للحصول على فيديو أكثر سلاسة.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>يستهلك ذلك مزيدًا من عرض النطاق الترددي للشبكة وقدرة المعالجة.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>تعيين الوكيل</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>الصوت والفيديو</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>مكبرات الصوت</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>جودة البث</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>اختر جودة البث:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>بلا وكيل</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>اكتشاف إعدادات الوكيل تلقائيًا</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>استخدام برنامج التكوين التلقائي</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>إعداد الوكيل يدويًا</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>عنوان البرنامج النصي</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>نوع الوكيل</translation>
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
        <translation>عنوان المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>إذا كان الوكيل يتطلب كلمة مرور:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>معلمات الوكيل غير مكتملة</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>يُرجى إدخال عنوان برنامج التكوين التلقائي.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>عند إعداد الوكيل يدويًا، يكون حقلا «عنوان المضيف» و«المنفذ» إلزاميين. يُرجى إدخال بيانات الوكيل والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>عند إعداد الوكيل يدويًا، تأكد من إدخال اسم المستخدم وكلمة المرور. يُرجى التحقق والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>نوع الخطأ: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>تم تعيين الوكيل بنجاح.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>تعذّر تطبيق إعدادات الوكيل. يُرجى التحقق منها والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>يتوفر الآن %1 %2 (%3 %4)، والإصدار المثبّت لديك هو %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>هل تريد تنزيله الآن؟</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>لن يستغرق ذلك سوى دقيقة...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>تنزيل التحديث</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>ذكّرني لاحقًا</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>جارٍ تنزيل التحديث...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>يتوفر تحديث لعميل %1 المستقل. يُرجى زيارة %2 للحصول على أحدث إصدار.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>جارٍ مغادرة الجلسة...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>الخروج من %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>هل تريد بالتأكيد مغادرة هذه الجلسة والخروج من %1؟</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>الخروج من الجلسة</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 يقدّم الآن</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>يقدّم شخص آخر حاليًا. انقر على «أن أصبح مقدّمًا» إذا أردت تولي التحكم ومشاركة شاشتك على شاشة القاعة.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>أن أصبح مقدّمًا</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>ماذا تريد أن تقدّم؟</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>تقديم الصور</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>يقدّم شخص آخر حاليًا. هل تريد تولي التقديم على شاشة القاعة؟</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>طريقة العرض الشبكية</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>الخروج من طريقة العرض الشبكية</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>تمت الإضافة إلى الشبكة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>ملاحظة: عند دعوة شخص ما إلى المشاركة، سيتم إنهاء كل ما هو نشط على شاشة القاعة.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>ادعُ مشاركًا إلى مشاركة شاشته.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>اعرض ما يصل إلى %1 من المشاركين على شاشة القاعة في آنٍ واحد.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>تأكيد الاتصال</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>يجب تأكيد اتصالك على شاشة القاعة قبل أن تتمكن من التحكم في هذه الجلسة.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>عيّن نفسك مشرفًا</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>للتحكم في هذه الجلسة، يُرجى تعيين نفسك مشرفًا على شاشة القاعة.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(أنت)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>يشارك</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>دعوة</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>إزالة المشارك</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>هل تريد بالتأكيد إزالة %1 من الجلسة؟</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>نعم، إزالة</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>سيؤدي الخروج من طريقة العرض الشبكية إلى إيقاف مشاركة الشاشة لجميع المشاركين. هل تريد بالتأكيد الخروج والعودة إلى الصفحة الرئيسية لشاشة القاعة؟</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>نعم، خروج</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>إيقاف التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>لا يمكن استخدام طريقة العرض الشبكية أثناء تفعيل التحكم عن بُعد.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>لفتح طريقة العرض الشبكية، يجب إيقاف التحكم في شاشة القاعة.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>إيقاف التحكم</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>شارك الملفات وروابط الويب مع المشاركين الآخرين</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ إضافة</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>جارٍ الإضافة...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>لم تتم مشاركة أي شيء بعد</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>كن أول من يرفع ملفًا أو يشارك رابطًا...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>لم تتم مشاركة أي مقاطع فيديو بعد</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>ارفع ملف فيديو من الكمبيوتر...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>لم تتم مشاركة أي روابط بعد</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>شارك رابط ويب...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>لم تتم مشاركة ملفات أخرى بعد</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>كن أول من يشارك مستندًا أو ملف PDF أو صورة وغيرها...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>يُرجى الملاحظة أن جميع العناصر المشتركة ستُزال عند انتهاء الجلسة.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>مشاركة ملف</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>شارك ملفًا من الكمبيوتر</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>مشاركة رابط</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>شارك رابط ويب أو فيديو من الويب</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>مشاركة الوسائط</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>شارك الصور ومقاطع الفيديو من جهازك</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>تقديم</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>جارٍ رفع الفيديو...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>جارٍ إضافة رابط الويب...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>جارٍ رفع الملف...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>خطأ في الرفع!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>فشل الرفع. يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>تم إلغاء الرفع!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>تم إلغاء الرفع. يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>جارٍ رفع الملف...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>هل تريد بالتأكيد إزالة هذا الفيديو من العناصر المشتركة؟</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>لا يمكن التراجع عن هذا الإجراء، وستتم إزالة العنصر من العناصر المشتركة لدى جميع المشاركين المتصلين.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>هل تريد بالتأكيد إزالة رابط الويب هذا من العناصر المشتركة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>هل تريد بالتأكيد إزالة هذا الملف من العناصر المشتركة؟</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>مستند</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ملف ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>ملف صورة</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>ملف صوتي</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>ملف نصي</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>ملف PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>تم تنزيل %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>مشاركة رابط ويب</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>أدخل عنوان صفحة ويب أو فيديو من الويب.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>تتم إضافته إلى العناصر المشتركة لكل مشارك.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>يُرجى إدخال عنوان ويب صالح</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>تمت دعوتك إلى التقديم</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>دعاك أحدهم إلى مشاركة شاشتك على شاشة القاعة.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>تمت دعوتك إلى المشاركة</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>دعاك أحدهم إلى مشاركة شاشتك على شاشة القاعة.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>تم تفعيل طريقة العرض الشبكية</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>يمكن لعدة مشاركين مشاركة شاشاتهم في الوقت نفسه.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>جارٍ مشاركة الشاشة…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>أنت تشارك شاشتك في طريقة العرض الشبكية.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>إيقاف المشاركة مؤقتًا</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>استئناف المشاركة</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>إيقاف المشاركة</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>تم إيقاف مشاركة الشاشة مؤقتًا…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>شاشتك مخفية في طريقة العرض الشبكية ولا تظهر على شاشة القاعة.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>تعذّرت إضافة ملفك في الوقت الحالي</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>يجري رفع ملف آخر إلى الجلسة. يُرجى الانتظار حتى يكتمل الرفع ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>اختر جودة الشاشة التي تشاركها.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;أداء أسرع وأكثر استقرارًا&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>تم ضبط جودة البث على 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;جودة أعلى، وقد يبطئ الأداء&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>تم ضبط جودة البث على 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (مستحسن)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>تذكّر اختياري واجعله الافتراضي</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>اضبط جودة البث الافتراضية:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>يمكنك تغيير ذلك لاحقًا من الإعدادات.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>جارٍ مشاركة شاشتك...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>تُعرض شاشتك حاليًا على شاشة القاعة</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>في انتظار الموافقة</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>بعد الموافقة، ستظهر شاشتك على شاشة القاعة</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>تم رفض مشاركة الشاشة</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>رفض المشرف عرض شاشتك على شاشة القاعة.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>شارك شاشتك على شاشة القاعة.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>لا، شكرًا</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>شارك شاشتك في الشبكة على شاشة القاعة.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>انقر على الدائرة لمشاركة الشاشة</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>انقر على الدائرة لإيقاف المشاركة</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>يُرجى إيقاف مشاركة شاشتك قبل الانضمام إلى جلسة.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>لقد غادرت الجلسة. يُرجى إيقاف مشاركة شاشتك.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>لم تعد تقدّم. يُرجى إيقاف مشاركة شاشتك بالنقر على الدائرة في التطبيق أو في شريط الحالة بهاتفك.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>تغيير اللغة (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>سيتم تعيين لغة التطبيق إلى %1. يُرجى التطبيق لتأكيد هذا التغيير.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>اختيار اللغة:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>الجلسة ممتلئة</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>عذرًا، تم بلوغ الحد الأقصى لعدد المشاركين في الجلسة. انتظر حتى يتوفر مكان وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>تسجيل الدخول كمشرف غير مدعوم</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>لا تدعم شاشة القاعة لهذه الجلسة تسجيل الدخول كمشرف. يُرجى تحديث برنامجها.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>وضع المشرف مطلوب</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>للإشراف على هذه الجلسة، فعّل وضع المشرف على شاشة القاعة.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>انتهت صلاحية تسجيل الدخول</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>انتهت صلاحية تسجيل دخولك. يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>تعذّر تسجيل الدخول</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>حدثت مشكلة أثناء تسجيل الدخول إلى حسابك. يُرجى التواصل مع مسؤول تقنية المعلومات.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>مشكلة في الاتصال</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>حدثت مشكلة غير متوقعة. يُرجى المحاولة مرة أخرى، وإذا استمرت المشكلة فتواصل مع مسؤول تقنية المعلومات.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>حدثت مشكلة</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>حدثت مشكلة في إجرائك الأخير. يُرجى المحاولة مرة أخرى أو التواصل مع مسؤول النظام للمساعدة.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>وضع المشرف مفعّل</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>التعليقات التوضيحية معطّلة</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>وضع المشرف مفعّل حاليًا. لا يمكن إضافة التعليقات التوضيحية إلا من قِبل المقدّم الحالي ومن شاشة القاعة.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>حسنًا، فهمت</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>التقديم معطّل</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>وضع المشرف مفعّل. لا يمكن تقديم العناصر المشتركة إلا من شاشة القاعة.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>طريقة العرض الشبكية نشطة حاليًا، لذا تم تعطيل تقديم هذا العنصر. إذا كنت بحاجة إلى تقديمه، فعليك أولًا الخروج من طريقة العرض الشبكية.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>نحتاج إلى إذنك</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>تم إيقاف مشاركة الشاشة مؤقتًا</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>لن تظهر شاشتك على شاشة القاعة حتى تستأنف المشاركة.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>الوصول إلى الشبكة المحلية</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>اسمح بالوصول إلى الشبكة المحلية للعثور على الشاشات القريبة.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>السماح</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>في انتظار أن يسمح لك المشرف بالدخول</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>وضع الردهة مفعّل</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>ملف فيديو</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>اختر ما تريد مشاركته</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>الشاشة بالكامل</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>النافذة (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>مشاركة الصوت</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>جارٍ بدء التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>جارٍ التحكم في الشاشة</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>المعرّف: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>تم إيقاف التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>تم إيقاف التحكم عن بُعد على شاشة القاعة. لم يعد بإمكانك التحكم في الشاشة عن بُعد.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>انتهى التحكم عن بُعد</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>أنهت مشكلة غير متوقعة التحكم عن بُعد في شاشة القاعة.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>مشكلة في التحكم عن بُعد</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>حدثت مشكلة أثناء جلب صورة شاشة القاعة للتحكم عن بُعد، لذا يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>بث شاشة القاعة</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>يوجد بث مباشر لشاشة القاعة. شاهد البث إذا أردت نظرة أقرب، أو انضم إلى الجلسة إذا كنت هنا لمشاركة شاشتك.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>مشاهدة البث</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>الانضمام إلى الجلسة</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>الشاشات المتاحة</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>عثرنا على شاشة واحدة (&lt;b&gt;1&lt;/b&gt;) بالقرب منك</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>عدد الشاشات التي عثرنا عليها بالقرب منك: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>اعرض ما يصل إلى %1 من المشاركين على شاشة القاعة.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>تفعيل وضع المشرف</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>تعذّر الاتصال كمشرف. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>فعّل وضع المشرف على شاشة القاعة للإشراف على هذه الجلسة.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>تحتاج شاشة القاعة إلى تحديث البرنامج قبل أن تتمكن من الإشراف على هذه الجلسة.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>تحتاج شاشة القاعة إلى تحديث البرنامج لدعم وضع المشرف.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>عدد كبير جدًا من المشاركين</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>الإشراف على جلسة بعدد غير محدود من المشاركين غير مدعوم بعد.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>اختر منطقتك</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>اختر منطقتك للاتصال بالخادم الصحيح.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>الولايات المتحدة وبقية العالم</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>أوروبا فقط</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>شارك شاشتك</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>اتصل بالجلسة لمشاركة شاشتك.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>تحكّم في جلستك</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>ادعُ المشاركين إلى المشاركة وتولَّ التحكم في جلستك</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>أدخل المعرّف المعروض على شاشة القاعة</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>مثال: Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>يُرجى إدخال اسم، أي اسم تريده</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>حدثت مشكلة</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>حدثت مشكلة أثناء محاولة الاتصال.&lt;br&gt;&lt;br&gt;يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>التحديث مطلوب</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>قبل أن تتمكن من التحكم في جلسة، يجب تحديث شاشة القاعة إلى أحدث إصدار.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>تفعيل وضع المشرف</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>قبل أن تتمكن من التحكم في الجلسة، يجب أولًا تفعيل وضع المشرف.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>انتقل إلى شاشة القاعة وفعّل وضع المشرف من الإعدادات &gt; إدارة الجلسات، ثم اتصل مرة أخرى.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>حدثت مشكلة أثناء محاولة الاتصال. يُرجى التأكد من أن هذا التطبيق وشاشة القاعة بأحدث إصدار.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>بعد التحديث، تأكد من تفعيل وضع المشرف في الإعدادات &gt; إدارة الجلسات، ثم اتصل مرة أخرى.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>الاتصالات غير المحدودة غير مدعومة بعد</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>عند تفعيل الاتصالات غير المحدودة، لا يمكن التحكم في الجلسة إلا من شاشة القاعة.&lt;br/&gt;&lt;br/&gt;للمتابعة، انتقل إلى شاشة القاعة وعطّل الاتصالات غير المحدودة من الإعدادات &gt; إدارة الجلسات.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>الوصول إلى الشبكة المحلية مطلوب</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>للاتصال، افتح الإعدادات واسمح لهذا التطبيق بالوصول إلى الشبكة المحلية.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>هل تريد بالتأكيد مغادرة هذه الجلسة الآن؟</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>يمكنك الانضمام مجددًا باستخدام معرّف الجلسة حتى تنتهي الجلسة. يُرجى تنزيل أي عناصر مشتركة تحتاج إليها قبل المغادرة.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>تم رفض مشاركة الشاشة</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>لم يوافق المشرف على مشاركة شاشتك</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(أنت)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>إيقاف المشاركة</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>لا أحد يقدّم الآن</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>في انتظار الدعوة…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>شارك شاشتك أو ادعُ شخصًا آخر إلى المشاركة…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>يمكنك تقديم شاشتك فقط عند دعوتك من شاشة القاعة.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>وضع المشرف مفعّل. يمكنك تقديم شاشتك فقط عند دعوتك من شاشة القاعة.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>عندما تكون جاهزًا، يمكنك مشاركة شاشتك أو التحكم في شاشة القاعة.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>انتظر قليلًا، أو كن أول من يقدّم...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>عنوان URL للموقع</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>لا يبدو هذا رابط ويب صالحًا. يُرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>إضافة رابط</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>فعّل التحكم باللمس لتتمكن من التحكم في جهازك من شاشة القاعة.&lt;br&gt;&lt;b&gt;ملاحظة:&lt;/b&gt; تتطلب هذه الميزة جلسة سطح مكتب على X11 (Xorg)؛ ففي Wayland لا يمكن لشاشة القاعة التحكم في هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>لا يمكن التقاط شاشتك في جلسة سطح المكتب هذه. لمشاركتها، سجّل الخروج واختر جلسة على X11 (Xorg) في شاشة تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>تغيّرت هوية شاشة القاعة</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>تعرض شاشة القاعة على العنوان %1 شهادة مختلفة عن الشهادة التي عرضتها من قبل. يحدث هذا عند إعادة ضبط الشاشة أو إعادة تثبيتها، أو عندما تحصل شاشة أخرى على عنوانها، لكنه قد يعني أيضًا أن شخصًا ما يعترض الاتصال. لا تتصل إلا إذا كنت تثق بهذه الشاشة.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>البصمة السابقة (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>البصمة الجديدة (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>الثقة والاتصال</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>عرض %1 بحجم كبير في الشبكة</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>عرض %1 بالحجم العادي في الشبكة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>قلم أسود</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>قلم أحمر</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>قلم أزرق</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>قلم أخضر</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>قلم أصفر</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>الرجوع للخلف</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>إيقاف الفيديو</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>إيقاف الفيديو مؤقتًا</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>التقدّم للأمام</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>تعذّر إغلاق المكالمة الأخيرة. يُرجى إعادة تشغيل %1 للانضمام إلى اجتماع.</translation>
    </message>
</context>
</TS>
