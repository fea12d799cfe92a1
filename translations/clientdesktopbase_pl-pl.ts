<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Opuść sesję</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Czy na pewno chcesz opuścić tę sesję?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Wystąpił problem!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Wystąpił błąd usługi sygnalizacyjnej, więc nie udało się nawiązać połączenia z odbiornikiem. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Dołącz do sesji</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Wpisz identyfikator spotkania widoczny na ekranie w sali, aby dołączyć do sesji.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Dołącz jako moderator</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Wpisz identyfikator spotkania widoczny na ekranie w sali, aby moderować sesję.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Łączenie jako:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Identyfikator spotkania</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Wpisz identyfikator spotkania</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Twoje imię jest widoczne dla innych uczestników.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Twoje imię jest widoczne dla uczestników sesji.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Jesteś nauczycielem?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Zaloguj się jako nauczyciel</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Wpisz prawidłowy identyfikator spotkania</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Wpisz imię o długości od 1 do 16 znaków</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Potrzebujesz pomocy?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Rozwiązanie firmy &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Udostępnione elementy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zrzut</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Obecnie nikt nie prezentuje</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Obecnie nikt nie prezentuje. Możesz udostępnić swój ekran lub zdalnie sterować ekranem w sali.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Udostępnij swój ekran jako pierwszy</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Moderujesz tę sesję</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Możesz zdalnie sterować ekranem w sali</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Udostępnij mój ekran</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Zaproś uczestnika</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Zdalne sterowanie</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Oczekiwanie na: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Oczekiwanie, aż uczestnik udostępni ekran lub zaprezentuje wideo.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Identyfikator spotkania: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Prezentowanie wideo...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>To wideo jest teraz wyświetlane na ekranie w sali</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Prezentowanie linku...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ten link jest teraz wyświetlany na ekranie w sali</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Prezentowanie ekranu...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Ekran użytkownika %1 jest teraz wyświetlany na ekranie w sali</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Gotowe do odtworzenia</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Odtwarzanie...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Zakończ prezentację</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Widok siatki jest aktywny</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Kilku uczestników może jednocześnie udostępniać ekrany na ekranie w sali.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Czy na pewno chcesz usunąć wszystkie adnotacje?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Tej operacji nie można cofnąć, adnotacje wszystkich uczestników zostaną usunięte</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Dźwięk i obraz</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisja</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Wycisz komputer podczas udostępniania</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Podczas udostępniania dźwięk z komputera jest odtwarzany tylko na ekranie w sali.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Sterowanie dotykowe</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Wysoka liczba klatek</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Udostępniaj ekran z większą liczbą klatek na sekundę, aby obraz był płynniejszy.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Wymaga to większej przepustowości sieci i mocy obliczeniowej.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Ustaw serwer proxy</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Dźwięk i obraz</translation>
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
        <translation>Głośniki</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Jakość transmisji</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Wybierz jakość transmisji:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez serwera proxy</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Automatycznie wykrywaj ustawienia proxy</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Użyj skryptu automatycznej konfiguracji</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Skonfiguruj serwer proxy ręcznie</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Adres skryptu</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Typ serwera proxy</translation>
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
        <translation>Adres hosta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Jeśli serwer proxy wymaga hasła:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Niekompletne parametry proxy</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Wpisz adres skryptu automatycznej konfiguracji.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Przy ręcznej konfiguracji serwera proxy pola „Adres hosta” i „Port” są wymagane. Wpisz dane serwera proxy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Przy ręcznej konfiguracji serwera proxy upewnij się, że wpisano nazwę użytkownika i hasło. Sprawdź dane i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Typ błędu: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Serwer proxy został ustawiony.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Nie udało się zastosować ustawień proxy. Sprawdź je i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Dostępna jest wersja %1 %2 (%3 %4) – masz zainstalowaną wersję %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>To potrwa tylko chwilę...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Dostępna jest aktualizacja samodzielnego klienta %1. Odwiedź stronę %2, aby pobrać najnowszą wersję.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Opuszczanie sesji...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Zamknij %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Czy na pewno chcesz opuścić tę sesję i zamknąć %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Opuść sesję</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezentuje</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Ktoś inny właśnie prezentuje. Kliknij „Zostań prezenterem”, jeśli chcesz przejąć prezentację i udostępnić swój ekran na ekranie w sali.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Zostań prezenterem</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Co chcesz zaprezentować?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Prezentuj zdjęcia</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Ktoś inny właśnie prezentuje. Czy chcesz przejąć prezentację na ekranie w sali?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Widok siatki</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Zamknij widok siatki</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Dodano do siatki</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Uwaga: po zaproszeniu kogoś do udostępniania wszystko, co jest aktywne na ekranie w sali, zostanie zakończone.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Zaproś uczestnika do udostępnienia ekranu.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Wyświetlaj jednocześnie do %1 uczestników na ekranie w sali.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Potwierdź połączenie</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Zanim zaczniesz sterować tą sesją, musisz potwierdzić połączenie na ekranie w sali.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Ustaw się jako moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Aby sterować tą sesją, ustaw się jako moderator na ekranie w sali.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Ty)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Udostępnia</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Zaproś</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Usuń uczestnika</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Czy na pewno chcesz usunąć uczestnika %1 z sesji?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Tak, usuń</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Zamknięcie widoku siatki zatrzyma udostępnianie ekranów wszystkich uczestników. Czy na pewno chcesz go zamknąć i wrócić do ekranu startowego ekranu w sali?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Tak, zamknij</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Zatrzymaj zdalne sterowanie</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Widoku siatki nie można używać, gdy aktywne jest zdalne sterowanie.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Aby otworzyć widok siatki, musisz przestać sterować ekranem w sali.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Przestań sterować</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Udostępniaj pliki i linki innym uczestnikom</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linki</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Dodaj</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Dodawanie...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Nic jeszcze nie udostępniono</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Prześlij jako pierwszy plik lub udostępnij link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Nie udostępniono jeszcze żadnych filmów</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Prześlij plik wideo z komputera...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Nie udostępniono jeszcze żadnych linków</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Udostępnij link...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Nie udostępniono jeszcze innych plików</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Udostępnij jako pierwszy dokument, plik PDF, obraz itp...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Uwaga: wszystkie udostępnione elementy zostaną usunięte po zakończeniu sesji.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Udostępnij plik</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Udostępnij plik z komputera</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Udostępnij link</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Udostępnij link lub wideo z sieci</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Udostępnij multimedia</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Udostępnij zdjęcia i filmy z urządzenia</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentuj</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Przesyłanie wideo...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Dodawanie linku...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Przesyłanie pliku...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Błąd przesyłania!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Przesyłanie nie powiodło się. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Przesyłanie anulowane!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Przesyłanie anulowane. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Przesyłanie pliku...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Czy na pewno chcesz usunąć ten film z udostępnionych elementów?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Tej operacji nie można cofnąć, element zostanie usunięty z udostępnionych elementów wszystkich połączonych uczestników.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Czy na pewno chcesz usunąć ten link z udostępnionych elementów?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Czy na pewno chcesz usunąć ten plik z udostępnionych elementów?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Plik ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Plik audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Plik tekstowy</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Plik PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Pobrano: %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Udostępnij link</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Wpisz adres strony internetowej lub wideo z sieci.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Zostanie dodany do udostępnionych elementów każdego uczestnika.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Wpisz prawidłowy adres internetowy</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Zaproszono Cię do prezentowania</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Ktoś zaprosił Cię do udostępnienia ekranu na ekranie w sali.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Zaproszono Cię do udostępniania</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Ktoś zaprosił Cię do udostępnienia ekranu na ekranie w sali.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Włączono widok siatki</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Kilku uczestników może jednocześnie udostępniać ekran.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Udostępnianie ekranu…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Udostępniasz ekran w widoku siatki.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Wstrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Wznów udostępnianie</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Zatrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Udostępnianie ekranu wstrzymane…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Twój ekran jest ukryty w widoku siatki i nie jest widoczny na ekranie w sali.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Nie można teraz dodać pliku</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Do sesji jest przesyłany inny plik. Poczekaj na zakończenie przesyłania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Wybierz jakość udostępnianego ekranu.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Szybsze, stabilniejsze działanie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Jakość transmisji ustawiona na 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wyższa jakość, może spowolnić działanie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Jakość transmisji ustawiona na 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (zalecane)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Zapamiętaj wybór i ustaw jako domyślny</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Ustaw domyślną jakość transmisji:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Możesz to później zmienić w ustawieniach.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Udostępnianie ekranu...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Twój ekran jest teraz prezentowany na ekranie w sali</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Oczekiwanie na zatwierdzenie</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Po zatwierdzeniu Twój ekran zostanie wyświetlony na ekranie w sali</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Odrzucono udostępnianie ekranu</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderator nie zgodził się na wyświetlenie Twojego ekranu na ekranie w sali.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Udostępnij swój ekran na ekranie w sali.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nie, dziękuję</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Udostępnij swój ekran w siatce na ekranie w sali.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Dotknij koła, aby udostępnić ekran</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Dotknij koła, aby zatrzymać udostępnianie</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Zatrzymaj udostępnianie ekranu przed dołączeniem do sesji.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Opuszczono sesję. Zatrzymaj udostępnianie ekranu.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Już nie prezentujesz. Zatrzymaj udostępnianie ekranu, dotykając koła w aplikacji lub na pasku stanu telefonu.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Zmień język (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Język aplikacji zostanie zmieniony na %1. Zastosuj, aby potwierdzić tę zmianę.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Wybór języka:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sesja jest pełna</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Niestety osiągnięto maksymalną liczbę uczestników sesji. Poczekaj, aż zwolni się miejsce, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Logowanie jako moderator nie jest obsługiwane</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Ekran w sali tej sesji nie obsługuje logowania jako moderator. Zaktualizuj jego oprogramowanie.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Wymagany tryb moderatora</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Aby moderować tę sesję, włącz tryb moderatora na ekranie w sali.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Logowanie wygasło</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Twoje logowanie wygasło. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nie można się zalogować</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Wystąpił problem podczas logowania do konta. Skontaktuj się z działem IT.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problem z połączeniem</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Wystąpił nieoczekiwany problem. Spróbuj ponownie, a jeśli problem będzie się powtarzał, skontaktuj się z działem IT.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Wystąpił problem</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Wystąpił problem z ostatnią czynnością. Spróbuj ponownie lub skontaktuj się z administratorem systemu.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Tryb moderatora jest włączony</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Adnotacje wyłączone</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Tryb moderatora jest włączony. Adnotacje może dodawać tylko bieżący prezenter i ekran w sali.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, rozumiem</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Prezentowanie wyłączone</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Tryb moderatora jest włączony. Udostępnione elementy można prezentować tylko z ekranu w sali.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Widok siatki jest aktywny, więc prezentowanie tego elementu jest wyłączone. Aby go zaprezentować, najpierw zamknij widok siatki.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Potrzebujemy Twojej zgody</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Udostępnianie ekranu wstrzymane</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Twój ekran nie będzie widoczny na ekranie w sali, dopóki nie wznowisz udostępniania.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Dostęp do sieci lokalnej</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Zezwól na dostęp do sieci lokalnej, aby znaleźć pobliskie ekrany.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Oczekiwanie, aż moderator Cię wpuści</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Tryb poczekalni jest włączony</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Plik wideo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Wybierz, co udostępnić</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Cały ekran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Okno (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Udostępnij dźwięk</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Uruchamianie zdalnego sterowania</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Sterowanie ekranem</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Zdalne sterowanie zatrzymane</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Zdalne sterowanie zostało zatrzymane na ekranie w sali. Nie możesz już zdalnie sterować ekranem.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Zdalne sterowanie zakończone</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Nieoczekiwany problem zakończył zdalne sterowanie ekranem w sali.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem ze zdalnym sterowaniem</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Wystąpił problem podczas pobierania obrazu ekranu w sali do zdalnego sterowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Transmisja ekranu w sali</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Ekran w sali jest transmitowany na żywo. Obejrzyj transmisję, jeśli chcesz przyjrzeć się z bliska, albo dołącz do sesji, jeśli chcesz udostępnić swój ekran.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Obejrzyj transmisję</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Dołącz do sesji</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Dostępne ekrany</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Znaleziono &lt;b&gt;1&lt;/b&gt; ekran w pobliżu</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Liczba ekranów znalezionych w pobliżu: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Wyświetlaj do %1 uczestników na ekranie w sali.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Włącz tryb moderatora</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Nie udało się połączyć jako moderator. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Włącz tryb moderatora na ekranie w sali, aby moderować tę sesję.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Ekran w sali wymaga aktualizacji oprogramowania, zanim będzie można moderować tę sesję.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Ekran w sali wymaga aktualizacji oprogramowania, aby obsługiwać tryb moderatora.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Zbyt wielu uczestników</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Moderowanie sesji z nieograniczoną liczbą uczestników nie jest jeszcze obsługiwane.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Wybierz region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Wybierz swój region, aby połączyć się z właściwym serwerem.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Stany Zjednoczone i reszta świata</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Tylko Europa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Udostępnij swój ekran</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Połącz się z sesją, aby udostępnić swój ekran.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Steruj sesją</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Zapraszaj uczestników do udostępniania i przejmij kontrolę nad sesją</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Identyfikator sesji</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Wpisz identyfikator widoczny na ekranie w sali</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>np. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Wpisz imię, może być dowolne</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Wystąpił problem</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Wystąpił problem podczas próby połączenia.&lt;br&gt;&lt;br&gt;Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Zanim zaczniesz sterować sesją, musisz zaktualizować ekran w sali do najnowszej wersji.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Włącz tryb moderatora</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Zanim zaczniesz sterować sesją, musisz najpierw włączyć tryb moderatora.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Na ekranie w sali włącz tryb moderatora w menu Ustawienia &gt; Zarządzanie sesją, a następnie połącz się ponownie.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Wystąpił problem podczas próby połączenia. Upewnij się, że ta aplikacja i ekran w sali mają najnowszą wersję.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Po aktualizacji upewnij się, że tryb moderatora jest włączony w menu Ustawienia &gt; Zarządzanie sesją, a następnie połącz się ponownie.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Nieograniczone połączenia nie są jeszcze obsługiwane</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Gdy włączone są nieograniczone połączenia, sesją można sterować tylko z ekranu w sali.&lt;br/&gt;&lt;br/&gt;Aby kontynuować, przejdź do ekranu w sali i wyłącz nieograniczone połączenia w menu Ustawienia &gt; Zarządzanie sesją.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Wymagany dostęp do sieci lokalnej</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Aby się połączyć, otwórz ustawienia i zezwól tej aplikacji na dostęp do sieci lokalnej.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Czy na pewno chcesz teraz opuścić tę sesję?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Do czasu zakończenia sesji możesz do niej wrócić, używając identyfikatora sesji. Przed wyjściem pobierz potrzebne udostępnione elementy.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Odmowa udostępnienia ekranu</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderator nie zatwierdził udostępnienia Twojego ekranu</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(ty)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Zatrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Nikt teraz nie prezentuje</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Oczekiwanie na zaproszenie…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Udostępnij swój ekran lub zaproś kogoś innego do udostępniania…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Możesz prezentować ekran tylko po zaproszeniu z ekranu w sali.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Tryb moderatora jest włączony. Możesz prezentować ekran tylko po zaproszeniu z ekranu w sali.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Gdy zechcesz, możesz udostępnić swój ekran lub sterować ekranem w sali.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Chwileczkę albo zaprezentuj jako pierwszy...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Adres strony</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>To nie wygląda na prawidłowy link. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Dodaj link</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Włącz sterowanie dotykowe, aby móc sterować swoim urządzeniem z ekranu w sali.&lt;br&gt;&lt;b&gt;Uwaga:&lt;/b&gt; ta funkcja wymaga sesji pulpitu w X11 (Xorg); w środowisku Wayland ekran w sali nie może sterować tym komputerem.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>W tej sesji pulpitu nie można przechwycić ekranu. Aby go udostępnić, wyloguj się i na ekranie logowania wybierz sesję X11 (Xorg).</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Tożsamość ekranu w sali uległa zmianie</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Ekran w sali pod adresem %1 przedstawia inny certyfikat niż wcześniej. Dzieje się tak, gdy ekran został zresetowany lub ponownie zainstalowany albo gdy inny ekran ma teraz jego adres, ale może to też oznaczać, że ktoś przechwytuje połączenie. Połącz się tylko wtedy, gdy ufasz temu ekranowi.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Poprzedni odcisk palca (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Nowy odcisk palca (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Zaufaj i połącz</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Pokaż w siatce w dużym rozmiarze: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Pokaż w siatce w normalnym rozmiarze: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Czarne pióro</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Czerwone pióro</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Niebieskie pióro</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Zielone pióro</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Żółte pióro</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Przeskocz do tyłu</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Zatrzymaj wideo</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Odtwórz wideo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Wstrzymaj wideo</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Przeskocz do przodu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Nie udało się zakończyć ostatniego połączenia. Uruchom ponownie %1, aby dołączyć do spotkania.</translation>
    </message>
</context>
</TS>
