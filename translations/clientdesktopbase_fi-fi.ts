<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Poistu istunnosta</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Haluatko varmasti poistua tästä istunnosta?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Tapahtui virhe!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Signalointipalvelussa tapahtui virhe, joten vastaanottimeen ei saatu yhteyttä. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Liity istuntoon</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Liity istuntoon antamalla huoneen näytöllä näkyvä kokoustunnus.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Liity moderaattorina</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Moderoi istuntoa antamalla huoneen näytöllä näkyvä kokoustunnus.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Yhdistetään nimellä:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Kokoustunnus</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Anna kokoustunnus</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Anna nimesi</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Nimesi näkyy muille osallistujille.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Nimesi näkyy istunnon osallistujille.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Yhdistetään...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Oletko opettaja?</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Kirjaudu Googlella</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Kirjaudu opettajana</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Anna kelvollinen kokoustunnus</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Anna nimi, jossa on 1–16 merkkiä</translation>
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
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Tarvitsetko apua?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orvanta&lt;/b&gt;-ratkaisu</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Istunto</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Osallistujat</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Jaetut kohteet</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kynä</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kaappaa</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Kukaan ei esitä tällä hetkellä</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Kukaan ei esitä tällä hetkellä. Voit jakaa näyttösi tai ohjata huoneen näyttöä etänä.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Jaa näyttösi ensimmäisenä</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Moderoit tätä istuntoa</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Voit ohjata huoneen näyttöä etänä</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Jaa näyttöni</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Kutsu osallistuja</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Etäohjaus</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Odotetaan: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Odotetaan, että osallistuja jakaa näyttönsä tai esittää videon.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Kokoustunnus: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Videota esitetään...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Tämä video näkyy parhaillaan huoneen näytöllä</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Verkkolinkkiä esitetään...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Tämä verkkolinkki näkyy parhaillaan huoneen näytöllä</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Näyttöä esitetään...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Käyttäjän %1 näyttö näkyy parhaillaan huoneen näytöllä</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Valmis toistettavaksi</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Toistetaan...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Lopeta esittäminen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sinä</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Valkotaulu</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Ruudukkonäkymä on käytössä</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Useat osallistujat voivat jakaa näyttönsä huoneen näytölle samanaikaisesti.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Haluatko varmasti tyhjentää kaikki merkinnät?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Tätä ei voi kumota, kaikkien osallistujien merkinnät poistetaan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Ääni ja video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Suoratoisto</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Mykistä tietokoneeni jakamisen ajaksi</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Tietokoneesi ääni toistetaan jakamisen aikana vain huoneen näytöllä.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Kosketusohjaus</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Suuri kuvataajuus</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Jaa näyttösi suuremmalla kuvataajuudella, jotta video on sujuvampi.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Tämä kuluttaa enemmän verkon kaistanleveyttä ja laskentatehoa.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Määritä välityspalvelin</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Ääni ja video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Kaiuttimet</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Suoratoiston laatu</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Valitse suoratoiston laatu:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ei välityspalvelinta</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Tunnista välityspalvelinasetukset automaattisesti</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Käytä automaattisen määrityksen komentosarjaa</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Määritä välityspalvelin manuaalisesti</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Komentosarjan osoite</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Välityspalvelimen tyyppi</translation>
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
        <translation>Palvelimen osoite</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Jos välityspalvelin vaatii salasanan:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Käyttäjätunnus</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Välityspalvelimen tiedot ovat puutteelliset</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Anna automaattisen määrityksen komentosarjan osoite.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Kun määrität välityspalvelimen manuaalisesti, ”Palvelimen osoite” ja ”Portti” ovat pakollisia kenttiä. Anna välityspalvelimen tiedot ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Kun määrität välityspalvelimen manuaalisesti, varmista, että olet antanut käyttäjätunnuksen ja salasanan. Tarkista tiedot ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Virhetyyppi: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Välityspalvelin määritettiin.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Välityspalvelinasetuksia ei voitu ottaa käyttöön. Tarkista ne ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Uusi versio on saatavilla</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) on nyt saatavilla – sinulla on asennettuna %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Haluatko ladata sen nyt?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Tämä vie vain minuutin...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Lataa päivitys</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Muistuta myöhemmin</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Ladataan päivitystä...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Erillisasennettavaan %1-sovellukseen on saatavilla päivitys. Hae uusin versio osoitteesta %2.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Osoitin</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>VALIKKO</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Poistutaan istunnosta...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Sulje %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Haluatko varmasti poistua tästä istunnosta ja sulkea sovelluksen %1?</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Poistu istunnosta</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 esittää</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Joku muu esittää parhaillaan. Valitse ”Ryhdy esittäjäksi”, jos haluat ottaa vuoron ja jakaa näyttösi huoneen näytölle.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Ryhdy esittäjäksi</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Mitä haluat esittää?</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Esitä valokuvia</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Joku muu esittää parhaillaan. Haluatko ottaa vuoron ja esittää huoneen näytöllä?</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Ruudukkonäkymä</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Poistu ruudukkonäkymästä</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Lisätty ruudukkoon</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Huomaa: kun kutsut jonkun jakamaan, kaikki huoneen näytöllä käynnissä oleva lopetetaan.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Kutsu osallistuja jakamaan näyttönsä.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Näytä huoneen näytöllä enintään %1 osallistujaa kerrallaan.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Vahvista yhteys</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Sinun on vahvistettava yhteys huoneen näytöllä, ennen kuin voit hallita tätä istuntoa.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Aseta itsesi moderaattoriksi</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Jos haluat hallita tätä istuntoa, aseta itsesi moderaattoriksi huoneen näytöllä.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Sinä)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Jakaa</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Jaa</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Kutsu</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Poista osallistuja</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Haluatko varmasti poistaa osallistujan %1 istunnosta?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Kyllä, poista</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ruudukkonäkymästä poistuminen lopettaa kaikkien osallistujien näytönjaon. Haluatko varmasti poistua ja palata huoneen näytön aloitusnäkymään?</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Kyllä, poistu</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Lopeta etäohjaus</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Ruudukkonäkymää ei voi käyttää, kun etäohjaus on käynnissä.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Jotta voit avata ruudukkonäkymän, sinun on lopetettava huoneen näytön ohjaaminen.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Lopeta ohjaus</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Jaa tiedostoja ja verkkolinkkejä muille osallistujille</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videot</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linkit</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Lisää</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Lisätään...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Mitään ei ole vielä jaettu</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Lataa ensimmäisenä tiedosto tai jaa linkki...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Videoita ei ole vielä jaettu</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Lataa videotiedosto tietokoneeltasi...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Linkkejä ei ole vielä jaettu</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Jaa verkkolinkki...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Muita tiedostoja ei ole vielä jaettu</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Jaa ensimmäisenä asiakirja, PDF, kuva tms...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Huomaa, että kaikki jaetut kohteet poistetaan, kun istunto päättyy.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Jaa tiedosto</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Jaa tiedosto tietokoneeltasi</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Jaa linkki</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Jaa verkkolinkki tai verkkovideo</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Jaa mediaa</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Jaa valokuvia ja videoita laitteeltasi</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Esitä</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Ladataan videota...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Lisätään verkkolinkkiä...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Ladataan tiedostoa...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Latausvirhe!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Lataus epäonnistui. Yritä uudelleen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Lataus peruttu!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Lataus peruttiin. Yritä uudelleen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Tiedostoa ladataan...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Haluatko varmasti poistaa tämän videon jaetuista kohteista?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Tätä ei voi kumota, ja kohde poistetaan kaikkien yhdistettyjen osallistujien jaetuista kohteista.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Haluatko varmasti poistaa tämän verkkolinkin jaetuista kohteista?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Haluatko varmasti poistaa tämän tiedoston jaetuista kohteista?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirja</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP-tiedosto</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Kuvatiedosto</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Äänitiedosto</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Tekstitiedosto</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-tiedosto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Valitse tiedosto</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 ladattu</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Jaa verkkolinkki</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Anna verkkosivun tai verkkovideon osoite.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Se lisätään jokaisen osallistujan jaettuihin kohteisiin.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Anna kelvollinen verkko-osoite</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sinut on kutsuttu esittämään</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Joku on kutsunut sinut jakamaan näyttösi huoneen näytölle.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Mitä haluat tehdä?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Sinut on kutsuttu jakamaan</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Joku on kutsunut sinut jakamaan näyttösi huoneen näytölle.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Ruudukkonäkymä on otettu käyttöön</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Useat osallistujat voivat jakaa näyttönsä samanaikaisesti.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Näyttöä jaetaan…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Jaat näyttöäsi ruudukkonäkymässä.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Keskeytä jako</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Jatka jakoa</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Lopeta jako</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Näytönjako keskeytetty…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Näyttösi on piilotettu ruudukkonäkymästä, eikä se näy huoneen näytöllä.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Tiedostoa ei voi lisätä juuri nyt</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Istuntoon ladataan parhaillaan toista tiedostoa. Odota, että lataus valmistuu, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Valitse jakamasi näytön laatu.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nopeampi ja vakaampi suorituskyky&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Suoratoiston laaduksi on asetettu 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Parempi laatu, voi hidastaa suorituskykyä&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Suoratoiston laaduksi on asetettu 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (suositus)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Muista valintani ja aseta se oletukseksi</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Suorituskyky</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Aseta suoratoiston oletuslaatu:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Voit muuttaa tätä myöhemmin asetuksissa.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Jaetaan näyttöäsi...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Näyttöäsi esitetään parhaillaan huoneen näytöllä</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Odotetaan hyväksyntää</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Kun näyttösi on hyväksytty, se näytetään huoneen näytöllä</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Näytönjako hylätty</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Moderaattori kieltäytyi näyttämästä näyttöäsi huoneen näytöllä.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Jaa näyttösi huoneen näytölle.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Ei kiitos</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Jaa näyttösi huoneen näytön ruudukkoon.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Jaa näyttö napauttamalla ympyrää</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Lopeta jakaminen napauttamalla ympyrää</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Lopeta näytön jakaminen ennen istuntoon liittymistä.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Olet poistunut istunnosta. Lopeta näytön jakaminen.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Et enää esitä. Lopeta näytön jakaminen napauttamalla ympyrää sovelluksessa tai puhelimen tilarivillä.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Vaihda kieli (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Sovelluksen kieleksi asetetaan %1. Vahvista muutos valitsemalla Käytä.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Kielen valinta:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Istunto on täynnä</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Istunnon osallistujien enimmäismäärä on valitettavasti saavutettu. Odota, että paikka vapautuu, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Moderaattorina kirjautumista ei tueta</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Tämän istunnon huoneen näyttö ei tue moderaattorina kirjautumista. Päivitä sen ohjelmisto.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Moderaattoritila vaaditaan</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Jos haluat moderoida tätä istuntoa, ota moderaattoritila käyttöön huoneen näytöllä.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Kirjautuminen vanhentunut</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Kirjautumisesi on vanhentunut. Kirjaudu uudelleen.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kirjautuminen ei onnistu</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Tilillesi kirjautumisessa ilmeni ongelma. Ota yhteyttä IT-tukeen.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Yhteysongelma</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Tapahtui odottamaton virhe. Yritä uudelleen, ja jos ongelma jatkuu, ota yhteyttä IT-tukeen.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Tapahtui virhe</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Edellisessä toiminnossasi ilmeni ongelma. Yritä uudelleen tai ota yhteyttä järjestelmänvalvojaan.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Moderaattoritila on käytössä</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Merkinnät poistettu käytöstä</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderaattoritila on käytössä. Merkintöjä voi lisätä vain nykyinen esittäjä ja huoneen näyttö.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, selvä</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Esittäminen poistettu käytöstä</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderaattoritila on käytössä. Jaettuja kohteita voi esittää vain huoneen näytöltä.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Ruudukkonäkymä on käytössä, joten tämän kohteen esittäminen ei ole mahdollista. Jos haluat esittää kohteen, poistu ensin ruudukkonäkymästä.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Tarvitsemme lupasi</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Näytönjako keskeytetty</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Näyttösi ei näy huoneen näytöllä, ennen kuin jatkat jakamista.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Lähiverkon käyttö</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Salli lähiverkon käyttö, jotta lähellä olevat näytöt löytyvät.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Salli</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Odotetaan, että moderaattori päästää sinut sisään</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Odotustila on käytössä</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Videotiedosto</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Valitse, mitä jaetaan</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Ikkuna (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Jaa ääni</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Käynnistetään etäohjausta</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ohjataan näyttöä</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Etäohjaus lopetettu</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Etäohjaus on lopetettu huoneen näytöllä. Et voi enää ohjata näyttöä etänä.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Etäohjaus päättyi</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Odottamaton ongelma päätti huoneen näytön etäohjauksen.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Etäohjauksen ongelma</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Huoneen näytön kuvan hakemisessa etäohjausta varten ilmeni ongelma. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Huoneen näyttöä lähetetään</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Huoneen näytöstä on käynnissä suora lähetys. Katso lähetystä, jos haluat nähdä tarkemmin, tai liity istuntoon, jos haluat jakaa näyttösi.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Katso lähetystä</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Liity istuntoon</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Käytettävissä olevat näytöt</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Lähistöltä löytyi &lt;b&gt;1&lt;/b&gt; näyttö</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Lähistöltä löytyi &lt;b&gt;%1&lt;/b&gt; näyttöä</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liity</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Näytä huoneen näytöllä enintään %1 osallistujaa.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Ota moderaattoritila käyttöön</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Yhdistäminen moderaattorina epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Ota moderaattoritila käyttöön huoneen näytöllä, jotta voit moderoida tätä istuntoa.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Huoneen näyttö tarvitsee ohjelmistopäivityksen, ennen kuin voit moderoida tätä istuntoa.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Huoneen näyttö tarvitsee ohjelmistopäivityksen tukeakseen moderaattoritilaa.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Liikaa osallistujia</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Istunnon moderointia rajattomalla osallistujamäärällä ei vielä tueta.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Valitse alue</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Valitse alueesi, jotta yhteys muodostetaan oikeaan palvelimeen.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Yhdysvallat ja muu maailma</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Vain Eurooppa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Jaa näyttösi</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Jaa näyttösi muodostamalla yhteys istuntoon.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Hallitse istuntoasi</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Kutsu osallistujia jakamaan ja ota istunto hallintaasi</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Istuntotunnus</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Anna huoneen näytöllä näkyvä tunnus</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>esim. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Anna nimi, mikä tahansa käy</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Tapahtui virhe</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Yhteyttä muodostettaessa ilmeni ongelma.&lt;br&gt;&lt;br&gt;Tarkista internetyhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Päivitys vaaditaan</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Ennen kuin voit hallita istuntoa, sinun on päivitettävä huoneen näyttö uusimpaan versioon.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Ota moderaattoritila käyttöön</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Ennen kuin voit hallita istuntoa, sinun on ensin otettava moderaattoritila käyttöön.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Ota huoneen näytöllä moderaattoritila käyttöön kohdassa Asetukset &gt; Istuntojen hallinta ja yhdistä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Yhdistäminen epäonnistui</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Yhteyttä muodostettaessa ilmeni ongelma. Varmista, että tämä sovellus ja huoneen näyttö ovat uusimmassa versiossa.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Varmista päivityksen jälkeen, että moderaattoritila on käytössä kohdassa Asetukset &gt; Istuntojen hallinta, ja yhdistä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Rajattomia yhteyksiä ei vielä tueta</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Kun rajattomat yhteydet ovat käytössä, istuntoa voi hallita vain huoneen näytöltä.&lt;br/&gt;&lt;br/&gt;Jatka siirtymällä huoneen näytölle ja poistamalla rajattomat yhteydet käytöstä kohdassa Asetukset &gt; Istuntojen hallinta.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Lähiverkon käyttö vaaditaan</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Avaa asetukset ja salli tälle sovellukselle lähiverkon käyttö, jotta voit muodostaa yhteyden.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Avaa asetukset</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Haluatko varmasti poistua tästä istunnosta nyt?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Voit liittyä uudelleen istuntotunnuksella, kunnes istunto päättyy. Lataa tarvitsemasi jaetut kohteet ennen poistumista.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Näytönjako evätty</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderaattori ei hyväksynyt näytönjakoasi</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(sinä)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Lopeta jakaminen</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Kukaan ei esitä juuri nyt</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Odotetaan kutsua…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Jaa näyttösi tai kutsu joku muu jakamaan…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Voit esittää näyttösi vain, kun sinut kutsutaan huoneen näytöltä.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Moderaattoritila on käytössä. Voit esittää näyttösi vain, kun sinut kutsutaan huoneen näytöltä.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Kun olet valmis, voit jakaa näyttösi tai ohjata huoneen näyttöä.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Odota hetki tai esitä ensimmäisenä...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Verkkosivuston URL</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Tämä ei näytä kelvolliselta verkkolinkiltä. Yritä uudelleen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Lisää linkki</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Ota kosketusohjaus käyttöön, jotta voit ohjata laitettasi huoneen näytöltä.&lt;br&gt;&lt;b&gt;Huomaa:&lt;/b&gt; tämä ominaisuus vaatii X11 (Xorg) -työpöytäistunnon; Wayland-istunnossa huoneen näyttö ei voi ohjata tätä tietokonetta.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Näyttöäsi ei voi kaapata tässä työpöytäistunnossa. Jos haluat jakaa sen, kirjaudu ulos ja valitse kirjautumisnäkymässä X11 (Xorg) -istunto.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Huoneen näytön identiteetti on muuttunut</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Osoitteessa %1 oleva huoneen näyttö esittää eri varmenteen kuin aiemmin. Näin käy, kun näyttö on palautettu tai asennettu uudelleen tai kun toisella näytöllä on nyt sen osoite, mutta se voi myös tarkoittaa, että joku sieppaa yhteyden. Yhdistä vain, jos luotat tähän näyttöön.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Aiempi sormenjälki (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Uusi sormenjälki (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Luota ja yhdistä</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Kirjautuminen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Poista %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Näytä %1 ruudukossa suurena</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Näytä %1 ruudukossa normaalikokoisena</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Musta kynä</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Punainen kynä</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Sininen kynä</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Vihreä kynä</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Keltainen kynä</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Siirry taaksepäin</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Lopeta video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Toista video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Keskeytä video</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Siirry eteenpäin</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Aloitusnäyttö</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Sovellukset</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Uudelleenkäynnistys tarvitaan</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Viimeisintä puhelua ei voitu sulkea. Käynnistä %1 uudelleen liittyäksesi kokoukseen.</translation>
    </message>
</context>
</TS>
