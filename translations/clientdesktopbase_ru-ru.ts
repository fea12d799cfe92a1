<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Покинуть сеанс</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Вы действительно хотите покинуть этот сеанс?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Возникла проблема!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>В службе сигнализации произошла ошибка, поэтому не удалось подключиться к приёмнику. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Присоединиться к сеансу</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Введите идентификатор встречи, показанный на экране комнаты, чтобы присоединиться к сеансу.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Присоединиться как модератор</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Введите идентификатор встречи, показанный на экране комнаты, чтобы модерировать сеанс.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Подключение от имени:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Идентификатор встречи</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Введите идентификатор встречи</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введите ваше имя</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Ваше имя видят другие участники.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Ваше имя видят участники сеанса.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Вы преподаватель?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Войти как преподаватель</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Введите действительный идентификатор встречи</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Введите имя длиной от 1 до 16 символов</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Нужна помощь?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Решение &lt;b&gt;Orvanta&lt;/b&gt;</translation>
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
        <translation>Участники</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Общие материалы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Сейчас никто не показывает презентацию</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Сейчас никто не показывает презентацию. Вы можете показать свой экран или удалённо управлять экраном комнаты.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Покажите свой экран первым</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Вы модерируете этот сеанс</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Вы можете удалённо управлять экраном комнаты</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Показать мой экран</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Пригласить участника</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Удалённое управление</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Ожидание: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Ожидание, пока участник покажет свой экран или видео.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Идентификатор встречи: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Показ видео...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Это видео сейчас отображается на экране комнаты</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Показ веб-ссылки...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Эта веб-ссылка сейчас отображается на экране комнаты</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Показ экрана...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Экран участника %1 сейчас отображается на экране комнаты</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Готово к воспроизведению</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Воспроизведение...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Остановить показ</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Режим сетки включён</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Несколько участников могут одновременно показывать свои экраны на экране комнаты.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Вы действительно хотите удалить все пометки?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Это действие нельзя отменить, пометки всех участников будут удалены</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Звук и видео</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Отключать звук компьютера при показе экрана</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Во время показа звук компьютера воспроизводится только на экране комнаты.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Сенсорное управление</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Высокая частота кадров</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Показывайте экран с более высокой частотой кадров для более плавного видео.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Это требует большей пропускной способности сети и вычислительной мощности.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Настроить прокси</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Звук и видео</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Динамики</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Качество трансляции</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Выберите качество трансляции:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Автоматически определять настройки прокси</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Использовать скрипт автоматической настройки</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Настроить прокси вручную</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Адрес скрипта</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Тип прокси</translation>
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
        <translation>Адрес хоста</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Если прокси требует пароль:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Неполные параметры прокси</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Введите адрес скрипта автоматической настройки.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>При ручной настройке прокси поля «Адрес хоста» и «Порт» обязательны. Введите данные прокси и повторите попытку.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>При ручной настройке прокси убедитесь, что вы ввели имя пользователя и пароль. Проверьте данные и повторите попытку.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Тип ошибки: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Прокси успешно настроен.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Не удалось применить настройки прокси. Проверьте их и повторите попытку.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Доступна версия %1 %2 (%3 %4), у вас установлена %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Скачать её сейчас?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Это займёт всего минуту...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Скачать обновление</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Скачивание обновления...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Для автономного клиента %1 доступно обновление. Последнюю версию можно получить на странице %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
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
        <translation>Выход из сеанса...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Выйти из %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Вы действительно хотите покинуть этот сеанс и выйти из %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Выйти из сеанса</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 показывает презентацию</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Сейчас презентацию показывает другой участник. Нажмите «Стать докладчиком», если хотите перехватить управление и показать свой экран на экране комнаты.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Стать докладчиком</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Что вы хотите показать?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Показать фото</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Сейчас презентацию показывает другой участник. Хотите перехватить показ на экране комнаты?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Режим сетки</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Выйти из режима сетки</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Добавлено в сетку</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Примечание: если вы пригласите кого-то показать экран, всё, что сейчас активно на экране комнаты, будет завершено.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Пригласите участника показать свой экран.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Показывайте на экране комнаты до %1 участников одновременно.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Подтвердите подключение</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Прежде чем управлять этим сеансом, подтвердите подключение на экране комнаты.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Назначьте себя модератором</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Чтобы управлять этим сеансом, назначьте себя модератором на экране комнаты.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Вы)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Показывает</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Пригласить</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Удалить участника</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Вы действительно хотите удалить участника %1 из сеанса?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Да, удалить</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>При выходе из режима сетки все участники, показывающие экраны, перестанут их показывать. Вы действительно хотите выйти и вернуться на начальную страницу экрана комнаты?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Да, выйти</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Остановить удалённое управление</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Режим сетки недоступен, пока активно удалённое управление.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Чтобы открыть режим сетки, прекратите управлять экраном комнаты.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Прекратить управление</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Делитесь файлами и веб-ссылками с другими участниками</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Добавить</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Пока ничего не опубликовано</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Загрузите файл или поделитесь ссылкой первым...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Пока нет опубликованных видео</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Загрузите видеофайл с компьютера...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Пока нет опубликованных ссылок</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Поделитесь веб-ссылкой...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Пока нет других опубликованных файлов</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Поделитесь документом, PDF, изображением и т. п. первым...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Обратите внимание: после завершения сеанса все общие материалы будут удалены.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Поделиться файлом</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Поделитесь файлом с компьютера</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Поделиться ссылкой</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Поделитесь веб-ссылкой или веб-видео</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Поделиться медиафайлами</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Поделитесь фото и видео с устройства</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Загрузка видео...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Добавление веб-ссылки...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Загрузка файла...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Не удалось загрузить. Повторите попытку</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Загрузка отменена!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Загрузка отменена. Повторите попытку</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Файл загружается...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Вы действительно хотите удалить это видео из общих материалов?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Это действие нельзя отменить: материал будет удалён из общих материалов всех подключённых участников.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Вы действительно хотите удалить эту веб-ссылку из общих материалов?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Вы действительно хотите удалить этот файл из общих материалов?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP-архив</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Аудиофайл</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-файл</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Скачивание...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Файл %1 скачан</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Поделиться веб-ссылкой</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Введите адрес веб-страницы или веб-видео.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Она будет добавлена в общие материалы всех участников.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Введите действительный веб-адрес</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Вас пригласили выступить</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Вас пригласили показать свой экран на экране комнаты.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Вас пригласили показать экран</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Вас пригласили показать свой экран на экране комнаты.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Режим сетки включён</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Несколько участников могут показывать свои экраны одновременно.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Показ экрана…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Вы показываете свой экран в режиме сетки.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Приостановить показ</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Возобновить показ</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Остановить показ</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Показ экрана приостановлен…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ваш экран скрыт в режиме сетки и не виден на экране комнаты.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Сейчас невозможно добавить ваш файл</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>В сеанс уже загружается другой файл. Дождитесь окончания загрузки и повторите попытку.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Выберите качество показываемого экрана.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Быстрее и стабильнее&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Установлено качество трансляции 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Выше качество, возможно замедление&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Установлено качество трансляции 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (рекомендуется)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Запомнить выбор и использовать по умолчанию</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Задайте качество трансляции по умолчанию:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Это можно изменить позже в настройках.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Показ вашего экрана...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Ваш экран сейчас показывается на экране комнаты</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Ожидание одобрения</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>После одобрения ваш экран появится на экране комнаты</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Показ экрана отклонён</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Модератор отказался показывать ваш экран на экране комнаты.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Покажите свой экран на экране комнаты.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Нет, спасибо</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Покажите свой экран в сетке на экране комнаты.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Коснитесь круга, чтобы показать экран</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Коснитесь круга, чтобы остановить показ</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Прежде чем присоединиться к сеансу, остановите показ экрана.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Вы покинули сеанс. Остановите показ экрана.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Вы больше не выступаете. Остановите показ экрана, коснувшись круга в приложении или в строке состояния телефона.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Сменить язык (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Для приложения будет установлен язык: %1. Примените изменение, чтобы подтвердить его.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Выбор языка:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Сеанс заполнен</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>К сожалению, достигнуто максимальное число участников сеанса. Дождитесь, пока освободится место, и повторите попытку.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Вход как модератор не поддерживается</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Экран комнаты этого сеанса не поддерживает вход как модератор. Обновите его программное обеспечение.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Требуется режим модератора</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Чтобы модерировать этот сеанс, включите режим модератора на экране комнаты.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Срок входа истёк</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Срок действия входа истёк. Войдите снова.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Не удаётся войти</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>При входе в вашу учётную запись возникла проблема. Обратитесь к ИТ-администратору.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Проблема с подключением</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Возникла непредвиденная проблема. Повторите попытку, а если проблема не исчезнет, обратитесь к ИТ-администратору.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Возникла проблема</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>При выполнении последнего действия возникла проблема. Повторите попытку или обратитесь к системному администратору.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Режим модератора включён</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Пометки отключены</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Режим модератора включён. Добавлять пометки могут только текущий докладчик и экран комнаты.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>ОК, понятно</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Показ отключён</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Режим модератора включён. Общие материалы можно показывать только с экрана комнаты.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Включён режим сетки, поэтому показ этого материала недоступен. Чтобы показать его, сначала выйдите из режима сетки.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Нужно ваше разрешение</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Показ экрана приостановлен</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Ваш экран не виден на экране комнаты, пока вы не возобновите показ.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Доступ к локальной сети</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Разрешите доступ к локальной сети, чтобы находить экраны поблизости.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Ожидание, пока модератор впустит вас</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Включён режим зала ожидания</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Видеофайл</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Выберите, что показать</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Окно (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Передавать звук</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Запуск удалённого управления</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Управление экраном</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Удалённое управление остановлено</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Удалённое управление остановлено на экране комнаты. Вы больше не можете удалённо управлять экраном.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Удалённое управление завершено</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Непредвиденная проблема прервала удалённое управление экраном комнаты.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Проблема с удалённым управлением</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>При получении изображения экрана комнаты для удалённого управления возникла проблема. Повторите попытку.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Трансляция экрана комнаты</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Идёт прямая трансляция экрана комнаты. Смотрите трансляцию, если нужно рассмотреть поближе, или присоединяйтесь к сеансу, если хотите показать свой экран.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Смотреть трансляцию</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Присоединиться к сеансу</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Доступные экраны</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Поблизости найден &lt;b&gt;1&lt;/b&gt; экран</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Найдено экранов поблизости: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Показывайте на экране комнаты до %1 участников.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Включить режим модератора</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Не удалось подключиться как модератор. Повторите попытку.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Включите режим модератора на экране комнаты, чтобы модерировать этот сеанс.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Прежде чем вы сможете модерировать этот сеанс, на экране комнаты нужно обновить ПО.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Чтобы поддерживать режим модератора, на экране комнаты нужно обновить ПО.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Слишком много участников</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Модерирование сеанса с неограниченным числом участников пока не поддерживается.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Выберите регион</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Выберите свой регион, чтобы подключиться к нужному серверу.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>США и остальной мир</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Только Европа</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Покажите свой экран</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Подключитесь к сеансу, чтобы показать свой экран.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Управляйте сеансом</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Приглашайте участников показывать экран и управляйте сеансом</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Идентификатор сеанса</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Введите идентификатор, показанный на экране комнаты</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>например, Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Введите имя, любое на ваш выбор</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Возникла проблема</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>При попытке подключения возникла проблема.&lt;br&gt;&lt;br&gt;Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Прежде чем управлять сеансом, обновите экран комнаты до последней версии.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Включить режим модератора</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Прежде чем управлять сеансом, нужно включить режим модератора.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>На экране комнаты включите режим модератора в разделе Настройки &gt; Управление сеансами и подключитесь снова.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>При попытке подключения возникла проблема. Убедитесь, что у этого приложения и экрана комнаты последняя версия.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>После обновления убедитесь, что режим модератора включён в разделе Настройки &gt; Управление сеансами, и подключитесь снова.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Неограниченные подключения пока не поддерживаются</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Когда включены неограниченные подключения, сеансом можно управлять только с экрана комнаты.&lt;br/&gt;&lt;br/&gt;Чтобы продолжить, подойдите к экрану комнаты и отключите неограниченные подключения в разделе Настройки &gt; Управление сеансами.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Требуется доступ к локальной сети</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Чтобы подключиться, откройте настройки и разрешите этому приложению доступ к локальной сети.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Вы действительно хотите покинуть этот сеанс сейчас?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Вы сможете снова присоединиться по идентификатору сеанса, пока он не завершится. Перед выходом скачайте нужные общие материалы.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Показ экрана запрещён</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Модератор не одобрил показ вашего экрана</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(вы)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Остановить показ</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Сейчас никто не выступает</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Ожидание приглашения…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Покажите свой экран или пригласите показать экран кого-то другого…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Вы можете показать свой экран только по приглашению с экрана комнаты.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Режим модератора включён. Вы можете показать свой экран только по приглашению с экрана комнаты.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Когда будете готовы, покажите свой экран или управляйте экраном комнаты.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Подождите или выступите первым...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL веб-сайта</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Это не похоже на действительную веб-ссылку. Повторите попытку</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Добавить ссылку</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Включите сенсорное управление, чтобы управлять своим устройством с экрана комнаты.&lt;br&gt;&lt;b&gt;Примечание:&lt;/b&gt; для этой функции нужен сеанс рабочего стола X11 (Xorg); в Wayland экран комнаты не может управлять этим компьютером.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>В этом сеансе рабочего стола невозможно захватить ваш экран. Чтобы показать его, выйдите из системы и выберите сеанс X11 (Xorg) на экране входа.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Идентификационные данные экрана комнаты изменились</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Экран комнаты по адресу %1 предъявляет не тот сертификат, что раньше. Так бывает, если экран сбросили или переустановили или если его адрес теперь получил другой экран, но это также может означать, что кто-то перехватывает соединение. Подключайтесь, только если доверяете этому экрану.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Предыдущий отпечаток (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Новый отпечаток (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Доверять и подключиться</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удалить: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Показать крупно в сетке: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Показать в обычном размере в сетке: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Чёрное перо</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Красное перо</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Синее перо</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Зелёное перо</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Жёлтое перо</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Перейти назад</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Остановить видео</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Приостановить видео</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Перейти вперёд</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Не удалось завершить последний звонок. Перезапустите %1, чтобы присоединиться к собранию.</translation>
    </message>
</context>
</TS>
