<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Залишити сеанс</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Ви дійсно хочете залишити цей сеанс?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Виникла проблема!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>У службі сигналізації сталася помилка, тому не вдалося підключитися до приймача. Спробуйте ще раз пізніше.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Введіть ідентифікатор зустрічі, показаний на екрані кімнати, щоб приєднатися до сеансу.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Приєднатися як модератор</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Введіть ідентифікатор зустрічі, показаний на екрані кімнати, щоб модерувати сеанс.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Підключення як:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Ідентифікатор зустрічі</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Введіть ідентифікатор зустрічі</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім&apos;я</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введіть своє ім&apos;я</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Ваше ім&apos;я бачать інші учасники.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Ваше ім&apos;я бачать учасники сеансу.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Ви викладач?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Увійти через Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Увійти як викладач</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Введіть дійсний ідентифікатор зустрічі</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Введіть ім&apos;я довжиною від 1 до 16 символів</translation>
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
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Потрібна допомога?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Рішення від &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Спільні матеріали</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Знімок</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Зараз ніхто не виступає</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Зараз ніхто не виступає. Ви можете показати свій екран або віддалено керувати екраном кімнати.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Покажіть свій екран першим</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Ви модеруєте цей сеанс</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Ви можете віддалено керувати екраном кімнати</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Показати мій екран</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Запросити учасника</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Віддалене керування</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Очікування: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Очікування, поки учасник покаже свій екран або відео.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Ідентифікатор зустрічі: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Показ відео...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Це відео зараз відображається на екрані кімнати</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Показ вебпосилання...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Це вебпосилання зараз відображається на екрані кімнати</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Показ екрана...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Екран учасника %1 зараз відображається на екрані кімнати</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Готово до відтворення</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Відтворення...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Зупинити показ</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Режим сітки активний</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Кілька учасників можуть одночасно показувати свої екрани на екрані кімнати.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Ви дійсно хочете видалити всі позначки?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Цю дію не можна скасувати, позначки всіх учасників буде видалено</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Звук і відео</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Трансляція</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Вимикати звук комп&apos;ютера під час показу</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Під час показу звук комп&apos;ютера відтворюється лише на екрані кімнати.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Сенсорне керування</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Висока частота кадрів</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Показуйте екран із вищою частотою кадрів для плавнішого відео.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Це потребує більшої пропускної здатності мережі та обчислювальної потужності.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Налаштувати проксі</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Звук і відео</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Динаміки</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Якість трансляції</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Виберіть якість трансляції:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без проксі</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Автоматично визначати налаштування проксі</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Використовувати скрипт автоматичного налаштування</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Налаштувати проксі вручну</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Адреса скрипту</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Тип проксі</translation>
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
        <translation>Адреса хоста</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Якщо проксі вимагає пароль:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Неповні параметри проксі</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Введіть адресу скрипту автоматичного налаштування.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Під час ручного налаштування проксі поля «Адреса хоста» і «Порт» обов&apos;язкові. Введіть дані проксі та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Під час ручного налаштування проксі переконайтеся, що ви ввели ім&apos;я користувача і пароль. Перевірте та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Тип помилки: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Проксі успішно налаштовано.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Не вдалося застосувати налаштування проксі. Перевірте їх і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна нова версія</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Доступна версія %1 %2 (%3 %4), у вас установлено %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Завантажити її зараз?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Це займе лише хвилину...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Завантажити оновлення</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Нагадати пізніше</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Завантаження оновлення...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Для автономного клієнта %1 доступне оновлення. Останню версію можна отримати на сторінці %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>МЕНЮ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Вихід із сеансу...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Вийти з %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Ви дійсно хочете залишити цей сеанс і вийти з %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Вийти із сеансу</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 виступає</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Зараз виступає інший учасник. Натисніть «Стати доповідачем», якщо хочете перейняти керування й показати свій екран на екрані кімнати.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Стати доповідачем</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Що ви хочете показати?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Показати фото</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Зараз виступає інший учасник. Бажаєте перейняти показ на екрані кімнати?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Режим сітки</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Вийти з режиму сітки</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Додано до сітки</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Примітка: якщо ви запросите когось показати екран, усе, що зараз активне на екрані кімнати, буде завершено.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Запросіть учасника показати свій екран.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Показуйте на екрані кімнати до %1 учасників одночасно.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Підтвердьте підключення</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Перш ніж керувати цим сеансом, підтвердьте підключення на екрані кімнати.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Призначте себе модератором</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Щоб керувати цим сеансом, призначте себе модератором на екрані кімнати.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Ви)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Показує</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Запросити</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Видалити учасника</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Ви дійсно хочете видалити учасника %1 із сеансу?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Так, видалити</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Після виходу з режиму сітки всі учасники, які показують екрани, припинять показ. Ви дійсно хочете вийти й повернутися на початкову сторінку екрана кімнати?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Так, вийти</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Зупинити віддалене керування</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Режим сітки недоступний, поки активне віддалене керування.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Щоб відкрити режим сітки, припиніть керувати екраном кімнати.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Припинити керування</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Діліться файлами й вебпосиланнями з іншими учасниками</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Додати</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Додавання...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Поки що нічим не поділилися</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Завантажте файл або поділіться посиланням першим...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Поки що немає спільних відео</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Завантажте відеофайл із комп&apos;ютера...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Поки що немає спільних посилань</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Поділіться вебпосиланням...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Поки що немає інших спільних файлів</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Поділіться документом, PDF, зображенням тощо першим...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Зверніть увагу: після завершення сеансу всі спільні матеріали буде видалено.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Поділитися файлом</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Поділіться файлом із комп&apos;ютера</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Поділитися посиланням</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Поділіться вебпосиланням або вебвідео</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Поділитися медіафайлами</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Поділіться фото й відео з пристрою</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Завантаження відео...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Додавання вебпосилання...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Завантаження файлу...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Помилка завантаження!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Не вдалося завантажити. Спробуйте ще раз</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Завантаження скасовано!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Завантаження скасовано. Спробуйте ще раз</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Файл завантажується...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Ви дійсно хочете видалити це відео зі спільних матеріалів?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Цю дію не можна скасувати: матеріал буде видалено зі спільних матеріалів усіх підключених учасників.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Ви дійсно хочете видалити це вебпосилання зі спільних матеріалів?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Ви дійсно хочете видалити цей файл зі спільних матеріалів?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP-архів</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Аудіофайл</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Текстовий файл</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-файл</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Виберіть файл</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Файл %1 завантажено</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Поділитися вебпосиланням</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Введіть адресу вебсторінки або вебвідео.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Його буде додано до спільних матеріалів усіх учасників.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Введіть дійсну вебадресу</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Вас запросили виступити</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Вас запросили показати свій екран на екрані кімнати.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Що ви хочете зробити?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Вас запросили показати екран</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Вас запросили показати свій екран на екрані кімнати.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Режим сітки увімкнено</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Кілька учасників можуть показувати свої екрани одночасно.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Показ екрана…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Ви показуєте свій екран у режимі сітки.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Призупинити показ</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Відновити показ</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Зупинити показ</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Показ екрана призупинено…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ваш екран приховано в режимі сітки, і його не видно на екрані кімнати.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Зараз не вдається додати ваш файл</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>До сеансу вже завантажується інший файл. Дочекайтеся завершення завантаження і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Виберіть якість екрана, який ви показуєте.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Швидше та стабільніше&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Встановлено якість трансляції 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Вища якість, можливе сповільнення&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Встановлено якість трансляції 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (рекомендовано)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Запам&apos;ятати вибір і використовувати за замовчуванням</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Задайте якість трансляції за замовчуванням:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Це можна змінити пізніше в налаштуваннях.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Показ вашого екрана...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Ваш екран зараз показується на екрані кімнати</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Очікування схвалення</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Після схвалення ваш екран з&apos;явиться на екрані кімнати</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Показ екрана відхилено</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Модератор відмовився показувати ваш екран на екрані кімнати.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Покажіть свій екран на екрані кімнати.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Ні, дякую</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Покажіть свій екран у сітці на екрані кімнати.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Торкніться кола, щоб показати екран</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Торкніться кола, щоб зупинити показ</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Перш ніж приєднатися до сеансу, зупиніть показ екрана.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Ви залишили сеанс. Зупиніть показ екрана.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Ви більше не виступаєте. Зупиніть показ екрана, торкнувшись кола в застосунку або в рядку стану телефона.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Змінити мову (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Для застосунку буде встановлено мову: %1. Застосуйте зміну, щоб підтвердити її.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Вибір мови:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Сеанс заповнено</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>На жаль, досягнуто максимальної кількості учасників сеансу. Дочекайтеся, поки звільниться місце, і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Вхід як модератор не підтримується</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Екран кімнати цього сеансу не підтримує вхід як модератор. Оновіть його програмне забезпечення.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Потрібен режим модератора</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Щоб модерувати цей сеанс, увімкніть режим модератора на екрані кімнати.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Термін входу минув</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Термін дії вашого входу минув. Увійдіть знову.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Не вдається увійти</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Під час входу до вашого облікового запису виникла проблема. Зверніться до ІТ-адміністратора.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Проблема з підключенням</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Виникла неочікувана проблема. Спробуйте ще раз, а якщо проблема не зникне, зверніться до ІТ-адміністратора.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Виникла проблема</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Під час виконання останньої дії виникла проблема. Спробуйте ще раз або зверніться до системного адміністратора.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Режим модератора ввімкнено</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Позначки вимкнено</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Режим модератора ввімкнено. Додавати позначки можуть лише поточний доповідач і екран кімнати.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, зрозуміло</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Показ вимкнено</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Режим модератора ввімкнено. Спільні матеріали можна показувати лише з екрана кімнати.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Увімкнено режим сітки, тому показ цього матеріалу недоступний. Щоб показати його, спершу вийдіть із режиму сітки.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Потрібен ваш дозвіл</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Показ екрана призупинено</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Ваш екран не видно на екрані кімнати, доки ви не відновите показ.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Доступ до локальної мережі</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Дозвольте доступ до локальної мережі, щоб знаходити екрани поблизу.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Очікування, поки модератор впустить вас</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Увімкнено режим зали очікування</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Відеофайл</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Виберіть, що показати</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Увесь екран</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Вікно (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Передавати звук</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Запуск віддаленого керування</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Керування екраном</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Віддалене керування зупинено</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Віддалене керування зупинено на екрані кімнати. Ви більше не можете віддалено керувати екраном.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Віддалене керування завершено</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Неочікувана проблема перервала віддалене керування екраном кімнати.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Проблема з віддаленим керуванням</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Під час отримання зображення екрана кімнати для віддаленого керування виникла проблема. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Трансляція екрана кімнати</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Триває пряма трансляція екрана кімнати. Дивіться трансляцію, якщо потрібно роздивитися ближче, або приєднайтеся до сеансу, якщо хочете показати свій екран.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Дивитися трансляцію</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Доступні екрани</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Поблизу знайдено &lt;b&gt;1&lt;/b&gt; екран</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Знайдено екранів поблизу: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Показуйте на екрані кімнати до %1 учасників.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Увімкнути режим модератора</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Не вдалося підключитися як модератор. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Увімкніть режим модератора на екрані кімнати, щоб модерувати цей сеанс.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Перш ніж ви зможете модерувати цей сеанс, на екрані кімнати потрібно оновити ПЗ.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Щоб підтримувати режим модератора, на екрані кімнати потрібно оновити ПЗ.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Забагато учасників</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Модерування сеансу з необмеженою кількістю учасників поки що не підтримується.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Виберіть регіон</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Виберіть свій регіон, щоб підключитися до правильного сервера.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>США та решта світу</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Лише Європа</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Покажіть свій екран</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Підключіться до сеансу, щоб показати свій екран.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Керуйте сеансом</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Запрошуйте учасників показувати екран і керуйте сеансом</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Ідентифікатор сеансу</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Введіть ідентифікатор, показаний на екрані кімнати</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>наприклад, Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Введіть ім&apos;я, будь-яке на ваш вибір</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Виникла проблема</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Під час спроби підключення виникла проблема.&lt;br&gt;&lt;br&gt;Перевірте підключення до інтернету і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Потрібне оновлення</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Перш ніж керувати сеансом, оновіть екран кімнати до останньої версії.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Увімкнути режим модератора</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Перш ніж керувати сеансом, потрібно ввімкнути режим модератора.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>На екрані кімнати ввімкніть режим модератора в розділі Налаштування &gt; Керування сеансами та підключіться знову.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Не вдалося підключитися</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Під час спроби підключення виникла проблема. Переконайтеся, що цей застосунок і екран кімнати мають останню версію.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Після оновлення переконайтеся, що режим модератора ввімкнено в розділі Налаштування &gt; Керування сеансами, і підключіться знову.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Необмежені підключення поки що не підтримуються</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Коли ввімкнено необмежені підключення, сеансом можна керувати лише з екрана кімнати.&lt;br/&gt;&lt;br/&gt;Щоб продовжити, підійдіть до екрана кімнати й вимкніть необмежені підключення в розділі Налаштування &gt; Керування сеансами.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Потрібен доступ до локальної мережі</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Щоб підключитися, відкрийте налаштування та дозвольте цьому застосунку доступ до локальної мережі.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Ви дійсно хочете залишити цей сеанс зараз?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Ви зможете знову приєднатися за ідентифікатором сеансу, доки він не завершиться. Перед виходом завантажте потрібні спільні матеріали.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Показ екрана заборонено</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Модератор не схвалив показ вашого екрана</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(ви)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Зупинити показ</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Зараз ніхто не виступає</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Очікування запрошення…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Покажіть свій екран або запросіть показати екран когось іншого…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Ви можете показати свій екран лише на запрошення з екрана кімнати.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Режим модератора ввімкнено. Ви можете показати свій екран лише на запрошення з екрана кімнати.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Коли будете готові, покажіть свій екран або керуйте екраном кімнати.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Зачекайте або виступіть першим...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL вебсайту</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Це не схоже на дійсне вебпосилання. Спробуйте ще раз</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Додати посилання</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Увімкніть сенсорне керування, щоб керувати своїм пристроєм із екрана кімнати.&lt;br&gt;&lt;b&gt;Примітка:&lt;/b&gt; для цієї функції потрібен сеанс робочого столу X11 (Xorg); у Wayland екран кімнати не може керувати цим комп’ютером.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>У цьому сеансі робочого столу неможливо захопити ваш екран. Щоб показати його, вийдіть із системи та виберіть сеанс X11 (Xorg) на екрані входу.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Ідентифікаційні дані екрана кімнати змінилися</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Екран кімнати за адресою %1 надає не той сертифікат, що раніше. Так буває, якщо екран скинули чи перевстановили або якщо його адресу тепер отримав інший екран, але це також може означати, що хтось перехоплює з’єднання. Підключайтеся, лише якщо довіряєте цьому екрану.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Попередній відбиток (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Новий відбиток (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Довіряти й підключитися</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Видалити: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Показати великим у сітці: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Показати у звичайному розмірі в сітці: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Чорне перо</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Червоне перо</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Синє перо</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Зелене перо</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Жовте перо</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Перейти назад</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Зупинити відео</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Відтворити відео</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Призупинити відео</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Перейти вперед</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Додому</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Потрібен перезапуск</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Не вдалося завершити останній дзвінок. Перезапустіть %1, щоб приєднатися до наради.</translation>
    </message>
</context>
</TS>
