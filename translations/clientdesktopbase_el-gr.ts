<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Strings</name>
    <message>
        <source>Leave session</source>
        <translation>Αποχώρηση από τη συνεδρία</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από αυτήν τη συνεδρία;</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Αποχώρηση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>There&apos;s been a problem!</source>
        <translation>Παρουσιάστηκε πρόβλημα!</translation>
    </message>
    <message>
        <source>An error was encountered with the signaling service, so a connection couldn&apos;t be made with the receiver. Please try again later.</source>
        <translation>Παρουσιάστηκε σφάλμα στην υπηρεσία σηματοδοσίας, οπότε δεν ήταν δυνατή η σύνδεση με τον δέκτη. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Join a session</source>
        <translation>Συμμετοχή σε συνεδρία</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to join the session.</source>
        <translation>Εισαγάγετε το αναγνωριστικό σύσκεψης που εμφανίζεται στην οθόνη της αίθουσας για να συμμετάσχετε στη συνεδρία.</translation>
    </message>
    <message>
        <source>Join as a moderator</source>
        <translation>Συμμετοχή ως συντονιστής</translation>
    </message>
    <message>
        <source>Enter the meeting ID shown on the main display to moderate the session.</source>
        <translation>Εισαγάγετε το αναγνωριστικό σύσκεψης που εμφανίζεται στην οθόνη της αίθουσας για να συντονίσετε τη συνεδρία.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Σύνδεση ως:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Αναγνωριστικό σύσκεψης</translation>
    </message>
    <message>
        <source>Enter meeting ID</source>
        <translation>Εισαγάγετε αναγνωριστικό σύσκεψης</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Εισαγάγετε το όνομά σας</translation>
    </message>
    <message>
        <source>Your name is shown to the other participants.</source>
        <translation>Το όνομά σας εμφανίζεται στους άλλους συμμετέχοντες.</translation>
    </message>
    <message>
        <source>Your name is shown to the participants of the session.</source>
        <translation>Το όνομά σας εμφανίζεται στους συμμετέχοντες της συνεδρίας.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Are you a teacher?</source>
        <translation>Είστε εκπαιδευτικός;</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Σύνδεση με Google</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Σύνδεση ως εκπαιδευτικός</translation>
    </message>
    <message>
        <source>Please enter a valid meeting ID</source>
        <translation>Εισαγάγετε έγκυρο αναγνωριστικό σύσκεψης</translation>
    </message>
    <message>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation>Εισαγάγετε όνομα από 1 έως 16 χαρακτήρες</translation>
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
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Χρειάζεστε βοήθεια;</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orvanta&lt;/b&gt; Solution</source>
        <translation>Μια λύση της &lt;b&gt;Orvanta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Συνεδρία</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Συμμετέχοντες</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Κοινόχρηστα στοιχεία</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Στυλό</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment</source>
        <translation>Κανείς δεν παρουσιάζει αυτήν τη στιγμή</translation>
    </message>
    <message>
        <source>Nobody is presenting at the moment. You can share your screen or take remote control of the main display.</source>
        <translation>Κανείς δεν παρουσιάζει αυτήν τη στιγμή. Μπορείτε να κοινοποιήσετε την οθόνη σας ή να ελέγξετε απομακρυσμένα την οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Be the first to share your screen</source>
        <translation>Κοινοποιήστε πρώτοι την οθόνη σας</translation>
    </message>
    <message>
        <source>You are moderating this session</source>
        <translation>Συντονίζετε αυτήν τη συνεδρία</translation>
    </message>
    <message>
        <source>You can control the main display remotely</source>
        <translation>Μπορείτε να ελέγχετε απομακρυσμένα την οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Κοινοποίηση της οθόνης μου</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Πρόσκληση συμμετέχοντα</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Απομακρυσμένος έλεγχος</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Αναμονή για: %1</translation>
    </message>
    <message>
        <source>Waiting on the participant to share their screen or present a video.</source>
        <translation>Αναμονή για κοινοποίηση οθόνης ή παρουσίαση βίντεο από τον συμμετέχοντα.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Αναγνωριστικό σύσκεψης: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Παρουσίαση βίντεο...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Αυτό το βίντεο εμφανίζεται τώρα στην οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Παρουσίαση συνδέσμου web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Αυτός ο σύνδεσμος web εμφανίζεται τώρα στην οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Παρουσίαση οθόνης...</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Η οθόνη του χρήστη %1 εμφανίζεται τώρα στην οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Έτοιμο για αναπαραγωγή</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Αναπαραγωγή...</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Διακοπή παρουσίασης</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Εσείς</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Grid view is active</source>
        <translation>Η προβολή πλέγματος είναι ενεργή</translation>
    </message>
    <message>
        <source>Several participants can share their screens on the main display at once.</source>
        <translation>Πολλοί συμμετέχοντες μπορούν να κοινοποιούν ταυτόχρονα την οθόνη τους στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε όλες τις σημειώσεις;</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Αυτή η ενέργεια δεν αναιρείται, οι σημειώσεις όλων των συμμετεχόντων θα καταργηθούν</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Ήχος και βίντεο</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Ροή</translation>
    </message>
    <message>
        <source>Mute my computer while sharing</source>
        <translation>Σίγαση του υπολογιστή μου κατά την κοινοποίηση</translation>
    </message>
    <message>
        <source>Your computer&apos;s sound is played only on the main display while you share it.</source>
        <translation>Ο ήχος του υπολογιστή σας αναπαράγεται μόνο στην οθόνη της αίθουσας όσο κάνετε κοινοποίηση.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Έλεγχος touchback</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Υψηλός ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Share your screen at a higher frame rate for smoother video.</source>
        <translation>Κοινοποιήστε την οθόνη σας με υψηλότερο ρυθμό καρέ για πιο ομαλό βίντεο.</translation>
    </message>
    <message>
        <source>This uses more network bandwidth and processing power.</source>
        <translation>Αυτό χρησιμοποιεί περισσότερο εύρος ζώνης δικτύου και υπολογιστική ισχύ.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Ρύθμιση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Audio &amp; video</source>
        <translation>Ήχος και βίντεο</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Ηχεία</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Ποιότητα ροής</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Επιλέξτε ποιότητα ροής:</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Χωρίς διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Auto-detect proxy settings</source>
        <translation>Αυτόματος εντοπισμός ρυθμίσεων διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Χρήση δέσμης ενεργειών αυτόματης διαμόρφωσης</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Μη αυτόματη ρύθμιση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Script address</source>
        <translation>Διεύθυνση δέσμης ενεργειών</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Τύπος διακομιστή μεσολάβησης</translation>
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
        <translation>Διεύθυνση κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Αν ο διακομιστής μεσολάβησης απαιτεί κωδικό πρόσβασης:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ελλιπείς παράμετροι διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Please enter the address of the automatic configuration script.</source>
        <translation>Εισαγάγετε τη διεύθυνση της δέσμης ενεργειών αυτόματης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Κατά τη μη αυτόματη ρύθμιση διακομιστή μεσολάβησης, τα πεδία «Διεύθυνση κεντρικού υπολογιστή» και «Θύρα» είναι υποχρεωτικά. Εισαγάγετε τα στοιχεία του διακομιστή μεσολάβησης και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Κατά τη μη αυτόματη ρύθμιση διακομιστή μεσολάβησης, βεβαιωθείτε ότι έχετε εισαγάγει όνομα χρήστη και κωδικό πρόσβασης. Ελέγξτε και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Τύπος σφάλματος: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Ο διακομιστής μεσολάβησης ορίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>The proxy settings could not be applied. Please check them and try again.</source>
        <translation>Δεν ήταν δυνατή η εφαρμογή των ρυθμίσεων διακομιστή μεσολάβησης. Ελέγξτε τις και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Υπάρχει διαθέσιμη νέα έκδοση</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Το %1 %2 (%3 %4) είναι πλέον διαθέσιμο – έχετε εγκατεστημένη την έκδοση %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Θέλετε να τη λάβετε τώρα;</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Θα διαρκέσει μόνο ένα λεπτό...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Λήψη ενημέρωσης</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Υπενθύμιση αργότερα</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Λήψη ενημέρωσης...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>There is an update available for the %1 standalone client. Please visit %2 to get the latest version.</source>
        <translation>Υπάρχει διαθέσιμη ενημέρωση για το αυτόνομο πρόγραμμα-πελάτη %1. Επισκεφθείτε τη διεύθυνση %2 για να λάβετε την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Δρομέας</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>ΜΕΝΟΥ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Αποχώρηση από τη συνεδρία...</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Έξοδος από το %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από αυτήν τη συνεδρία και να κλείσετε το %1;</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Αποχώρηση από τη συνεδρία</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>Ο/Η %1 παρουσιάζει</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Κάποιος άλλος παρουσιάζει αυτήν τη στιγμή. Κάντε κλικ στο «Γίνετε παρουσιαστής» αν θέλετε να αναλάβετε και να κοινοποιήσετε την οθόνη σας στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Γίνετε παρουσιαστής</translation>
    </message>
    <message>
        <source>What would you like to present?</source>
        <translation>Τι θέλετε να παρουσιάσετε;</translation>
    </message>
    <message>
        <source>Present photos</source>
        <translation>Παρουσίαση φωτογραφιών</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Do you want to take over and present to the main display?</source>
        <translation>Κάποιος άλλος παρουσιάζει αυτήν τη στιγμή. Θέλετε να αναλάβετε και να παρουσιάσετε στην οθόνη της αίθουσας;</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Προβολή πλέγματος</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Έξοδος από την προβολή πλέγματος</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Προστέθηκε στο πλέγμα</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Σημείωση: όταν προσκαλείτε κάποιον να κάνει κοινοποίηση, ό,τι είναι ενεργό στην οθόνη της αίθουσας θα τερματιστεί.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Προσκαλέστε έναν συμμετέχοντα να κοινοποιήσει την οθόνη του.</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Προβάλετε έως %1 συμμετέχοντες ταυτόχρονα στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Επιβεβαιώστε τη σύνδεσή σας</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Πρέπει να επιβεβαιώσετε τη σύνδεσή σας στην οθόνη της αίθουσας για να μπορείτε να ελέγξετε αυτήν τη συνεδρία.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Ορίστε τον εαυτό σας ως συντονιστή</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Για να ελέγξετε αυτήν τη συνεδρία, ορίστε τον εαυτό σας ως συντονιστή στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>(You)</source>
        <translation>(Εσείς)</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Κοινοποιεί</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Κοινοποίηση</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Πρόσκληση</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Κατάργηση συμμετέχοντα</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε τον χρήστη %1 από τη συνεδρία;</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ναι, κατάργηση</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Η έξοδος από την προβολή πλέγματος θα διακόψει την κοινοποίηση οθόνης όλων των συμμετεχόντων. Θέλετε σίγουρα να βγείτε και να επιστρέψετε στην αρχική σελίδα της οθόνης της αίθουσας;</translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ναι, έξοδος</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Διακοπή απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Η προβολή πλέγματος δεν μπορεί να χρησιμοποιηθεί όσο είναι ενεργός ο απομακρυσμένος έλεγχος.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Για να ανοίξετε την προβολή πλέγματος, πρέπει να σταματήσετε τον έλεγχο της οθόνης της αίθουσας.</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Διακοπή ελέγχου</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Κοινοποιήστε αρχεία και συνδέσμους web σε άλλους συμμετέχοντες</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Σύνδεσμοι</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Προσθήκη</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Δεν έχει κοινοποιηθεί τίποτα ακόμα</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Ανεβάστε πρώτοι ένα αρχείο ή κοινοποιήστε έναν σύνδεσμο...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Δεν έχουν κοινοποιηθεί βίντεο ακόμα</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Ανεβάστε ένα αρχείο βίντεο από τον υπολογιστή σας...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Δεν έχουν κοινοποιηθεί σύνδεσμοι ακόμα</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Κοινοποιήστε έναν σύνδεσμο web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Δεν έχουν κοινοποιηθεί άλλα αρχεία ακόμα</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Κοινοποιήστε πρώτοι ένα έγγραφο, PDF, εικόνα κ.λπ...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Σημειώστε ότι όλα τα κοινόχρηστα στοιχεία θα καταργηθούν όταν λήξει η συνεδρία σας.</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Κοινοποίηση αρχείου</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Κοινοποιήστε ένα αρχείο από τον υπολογιστή σας</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Κοινοποίηση συνδέσμου</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Κοινοποιήστε έναν σύνδεσμο web ή ένα βίντεο web</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Κοινοποίηση πολυμέσων</translation>
    </message>
    <message>
        <source>Share photos and videos from your device</source>
        <translation>Κοινοποιήστε φωτογραφίες και βίντεο από τη συσκευή σας</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Παρουσίαση</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Αποστολή βίντεο...</translation>
    </message>
    <message>
        <source>Adding web link...</source>
        <translation>Προσθήκη συνδέσμου web...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Αποστολή αρχείου...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Σφάλμα αποστολής!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Η αποστολή απέτυχε. Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Δοκιμή ξανά</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Η αποστολή ακυρώθηκε!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Η αποστολή ακυρώθηκε. Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Αποστολή αρχείου σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε αυτό το βίντεο από τα κοινόχρηστα στοιχεία;</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Αυτή η ενέργεια δεν αναιρείται και το στοιχείο θα καταργηθεί από τα κοινόχρηστα στοιχεία όλων των συνδεδεμένων συμμετεχόντων.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε αυτόν τον σύνδεσμο web από τα κοινόχρηστα στοιχεία;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Θέλετε σίγουρα να καταργήσετε αυτό το αρχείο από τα κοινόχρηστα στοιχεία;</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Έγγραφο</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Αρχείο ZIP</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Αρχείο εικόνας</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Αρχείο ήχου</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Αρχείο κειμένου</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Αρχείο PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Λήψη...</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Επιλογή αρχείου</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Έγινε λήψη: %1</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Κοινοποίηση συνδέσμου web</translation>
    </message>
    <message>
        <source>Enter the address of a web page or web video.</source>
        <translation>Εισαγάγετε τη διεύθυνση μιας ιστοσελίδας ή ενός βίντεο web.</translation>
    </message>
    <message>
        <source>It is added to the shared items of every participant.</source>
        <translation>Προστίθεται στα κοινόχρηστα στοιχεία κάθε συμμετέχοντα.</translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation>Εισαγάγετε έγκυρη διεύθυνση web</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Έχετε προσκληθεί να παρουσιάσετε</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Κάποιος σας προσκάλεσε να κοινοποιήσετε την οθόνη σας στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Τι θέλετε να κάνετε;</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Έχετε προσκληθεί να κάνετε κοινοποίηση</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Κάποιος σας προσκάλεσε να κοινοποιήσετε την οθόνη σας στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Η προβολή πλέγματος ενεργοποιήθηκε</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Πολλοί συμμετέχοντες μπορούν να κοινοποιούν την οθόνη τους ταυτόχρονα.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Κοινοποίηση οθόνης…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Κοινοποιείτε την οθόνη σας στην προβολή πλέγματος.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Παύση κοινοποίησης</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Συνέχιση κοινοποίησης</translation>
    </message>
    <message>
        <source>Stop share</source>
        <translation>Διακοπή κοινοποίησης</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Η κοινοποίηση οθόνης τέθηκε σε παύση…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Η οθόνη σας είναι κρυφή στην προβολή πλέγματος και δεν φαίνεται στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Δεν είναι δυνατή η προσθήκη του αρχείου σας αυτήν τη στιγμή</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Γίνεται αποστολή άλλου αρχείου στη συνεδρία. Περιμένετε να ολοκληρωθεί η αποστολή και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Choose the quality of the screen you share.</source>
        <translation>Επιλέξτε την ποιότητα της οθόνης που κοινοποιείτε.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ταχύτερη, πιο σταθερή απόδοση&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Η ποιότητα ροής έχει οριστεί σε 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Υψηλότερη ποιότητα, μπορεί να επιβραδύνει την απόδοση&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Η ποιότητα ροής έχει οριστεί σε 1080p</translation>
    </message>
    <message>
        <source> (recommended)</source>
        <translation> (συνιστάται)</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Απομνημόνευση της επιλογής μου και ορισμός ως προεπιλογή</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Απόδοση</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Ορίστε την προεπιλεγμένη ποιότητα ροής:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>You can change this later in the settings.</source>
        <translation>Μπορείτε να το αλλάξετε αργότερα στις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Κοινοποίηση της οθόνης σας...</translation>
    </message>
    <message>
        <source>Your screen is currently being presented to the main meeting room display</source>
        <translation>Η οθόνη σας παρουσιάζεται τώρα στην οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Αναμονή έγκρισης</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Μετά την έγκριση, η οθόνη σας θα εμφανιστεί στην οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>Screen share declined</source>
        <translation>Η κοινοποίηση οθόνης απορρίφθηκε</translation>
    </message>
    <message>
        <source>The moderator declined to show your screen on the main display.</source>
        <translation>Ο συντονιστής αρνήθηκε να εμφανίσει την οθόνη σας στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Share your screen to the main display.</source>
        <translation>Κοινοποιήστε την οθόνη σας στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Όχι, ευχαριστώ</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display.</source>
        <translation>Κοινοποιήστε την οθόνη σας στο πλέγμα της οθόνης της αίθουσας.</translation>
    </message>
    <message>
        <source>Tap circle to share screen</source>
        <translation>Πατήστε τον κύκλο για κοινοποίηση οθόνης</translation>
    </message>
    <message>
        <source>Tap circle to stop sharing</source>
        <translation>Πατήστε τον κύκλο για διακοπή κοινοποίησης</translation>
    </message>
    <message>
        <source>Please stop sharing your screen before joining a session.</source>
        <translation>Διακόψτε την κοινοποίηση οθόνης πριν συμμετάσχετε σε συνεδρία.</translation>
    </message>
    <message>
        <source>You have left the session. Please stop sharing your screen.</source>
        <translation>Αποχωρήσατε από τη συνεδρία. Διακόψτε την κοινοποίηση οθόνης.</translation>
    </message>
    <message>
        <source>You are no longer presenting. Please stop sharing your screen by tapping the circle in the app, or your phone&apos;s status bar.</source>
        <translation>Δεν παρουσιάζετε πλέον. Διακόψτε την κοινοποίηση οθόνης πατώντας τον κύκλο στην εφαρμογή ή στη γραμμή κατάστασης του τηλεφώνου σας.</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Αλλαγή γλώσσας (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Η γλώσσα της εφαρμογής θα οριστεί σε %1. Εφαρμόστε για να επιβεβαιώσετε αυτήν την αλλαγή.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Επιλογή γλώσσας:</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Η συνεδρία είναι πλήρης</translation>
    </message>
    <message>
        <source>Sorry, the maximum number of session participants has been reached. Wait for a space to become available and try again.</source>
        <translation>Δυστυχώς, συμπληρώθηκε ο μέγιστος αριθμός συμμετεχόντων της συνεδρίας. Περιμένετε να ελευθερωθεί μια θέση και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Moderator sign-in not supported</source>
        <translation>Η σύνδεση ως συντονιστής δεν υποστηρίζεται</translation>
    </message>
    <message>
        <source>The main display of this session does not support signing in as a moderator. Please update its software.</source>
        <translation>Η οθόνη της αίθουσας αυτής της συνεδρίας δεν υποστηρίζει σύνδεση ως συντονιστής. Ενημερώστε το λογισμικό της.</translation>
    </message>
    <message>
        <source>Moderator mode needed</source>
        <translation>Απαιτείται λειτουργία συντονιστή</translation>
    </message>
    <message>
        <source>To moderate this session, turn on moderator mode on the main display.</source>
        <translation>Για να συντονίσετε αυτήν τη συνεδρία, ενεργοποιήστε τη λειτουργία συντονιστή στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Sign-in expired</source>
        <translation>Η σύνδεση έληξε</translation>
    </message>
    <message>
        <source>Your sign-in has expired. Please sign in again.</source>
        <translation>Η σύνδεσή σας έληξε. Συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Δεν είναι δυνατή η σύνδεση</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Παρουσιάστηκε πρόβλημα κατά τη σύνδεση στον λογαριασμό σας. Επικοινωνήστε με τον διαχειριστή IT.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Πρόβλημα σύνδεσης</translation>
    </message>
    <message>
        <source>An unexpected issue occurred. Please try again and if the issue persists, contact your IT admin.</source>
        <translation>Παρουσιάστηκε μη αναμενόμενο πρόβλημα. Δοκιμάστε ξανά και, αν το πρόβλημα παραμένει, επικοινωνήστε με τον διαχειριστή IT.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Παρουσιάστηκε πρόβλημα</translation>
    </message>
    <message>
        <source>We&apos;ve encountered a problem with your previous action. Please try again or contact your system administrator for assistance.</source>
        <translation>Παρουσιάστηκε πρόβλημα με την τελευταία σας ενέργεια. Δοκιμάστε ξανά ή επικοινωνήστε με τον διαχειριστή συστήματος.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled</source>
        <translation>Η λειτουργία συντονιστή είναι ενεργή</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Οι σημειώσεις απενεργοποιήθηκαν</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Η λειτουργία συντονιστή είναι ενεργή. Σημειώσεις μπορούν να προσθέσουν μόνο ο τρέχων παρουσιαστής και η οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, κατάλαβα</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Η παρουσίαση απενεργοποιήθηκε</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Η λειτουργία συντονιστή είναι ενεργή. Τα κοινόχρηστα στοιχεία μπορούν να παρουσιαστούν μόνο από την οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Η προβολή πλέγματος είναι ενεργή, γι&apos; αυτό η παρουσίαση αυτού του στοιχείου είναι απενεργοποιημένη. Για να το παρουσιάσετε, πρέπει πρώτα να βγείτε από την προβολή πλέγματος.</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Χρειαζόμαστε την άδειά σας</translation>
    </message>
    <message>
        <source>Screen sharing paused</source>
        <translation>Η κοινοποίηση οθόνης τέθηκε σε παύση</translation>
    </message>
    <message>
        <source>Your screen cannot be seen on the main display until you resume.</source>
        <translation>Η οθόνη σας δεν φαίνεται στην οθόνη της αίθουσας μέχρι να συνεχίσετε.</translation>
    </message>
    <message>
        <source>Local network access</source>
        <translation>Πρόσβαση στο τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Επιτρέψτε την πρόσβαση στο τοπικό δίκτυο για να βρεθούν οθόνες κοντά σας.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Να επιτρέπεται</translation>
    </message>
    <message>
        <source>Waiting for the moderator to let you in</source>
        <translation>Αναμονή για να σας επιτρέψει την είσοδο ο συντονιστής</translation>
    </message>
    <message>
        <source>Lobby mode is enabled</source>
        <translation>Η λειτουργία αίθουσας αναμονής είναι ενεργή</translation>
    </message>
    <message>
        <source>Video file</source>
        <translation>Αρχείο βίντεο</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Επιλέξτε τι θα κοινοποιήσετε</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Ολόκληρη η οθόνη</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Παράθυρο (%1)</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Κοινοποίηση ήχου</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Έναρξη απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Έλεγχος οθόνης</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Ο απομακρυσμένος έλεγχος διακόπηκε</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Ο απομακρυσμένος έλεγχος διακόπηκε στην οθόνη της αίθουσας. Δεν μπορείτε πλέον να ελέγχετε την οθόνη απομακρυσμένα.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Ο απομακρυσμένος έλεγχος τερματίστηκε</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Ένα μη αναμενόμενο πρόβλημα τερμάτισε τον απομακρυσμένο έλεγχο της οθόνης της αίθουσας.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Πρόβλημα απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Παρουσιάστηκε πρόβλημα κατά τη λήψη της εικόνας της οθόνης της αίθουσας για απομακρυσμένο έλεγχο. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Μετάδοση οθόνης της αίθουσας</translation>
    </message>
    <message>
        <source>There is a live broadcast sharing the main display. View the broadcast if you need a closer look, or join the session if you&apos;re here to share your screen.</source>
        <translation>Η οθόνη της αίθουσας μεταδίδεται ζωντανά. Δείτε τη μετάδοση αν χρειάζεστε πιο κοντινή ματιά ή συμμετάσχετε στη συνεδρία αν είστε εδώ για να κοινοποιήσετε την οθόνη σας.</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Προβολή μετάδοσης</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Συμμετοχή στη συνεδρία</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Διαθέσιμες οθόνες</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Βρήκαμε &lt;b&gt;1&lt;/b&gt; οθόνη κοντά σας</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Βρήκαμε &lt;b&gt;%1&lt;/b&gt; οθόνες κοντά σας</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Προβάλετε έως %1 συμμετέχοντες στην οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Enable moderator mode</source>
        <translation>Ενεργοποίηση λειτουργίας συντονιστή</translation>
    </message>
    <message>
        <source>Could not connect as a moderator. Please try again.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση ως συντονιστής. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Turn on moderator mode on the main display to moderate this session.</source>
        <translation>Ενεργοποιήστε τη λειτουργία συντονιστή στην οθόνη της αίθουσας για να συντονίσετε αυτήν τη συνεδρία.</translation>
    </message>
    <message>
        <source>The main display needs a software update before you can moderate this session.</source>
        <translation>Η οθόνη της αίθουσας χρειάζεται ενημέρωση λογισμικού για να μπορέσετε να συντονίσετε αυτήν τη συνεδρία.</translation>
    </message>
    <message>
        <source>The main display needs a software update to support moderator mode.</source>
        <translation>Η οθόνη της αίθουσας χρειάζεται ενημέρωση λογισμικού για να υποστηρίζει τη λειτουργία συντονιστή.</translation>
    </message>
    <message>
        <source>Too many participants</source>
        <translation>Πάρα πολλοί συμμετέχοντες</translation>
    </message>
    <message>
        <source>Moderating a session with unlimited participants is not supported yet.</source>
        <translation>Ο συντονισμός συνεδρίας με απεριόριστους συμμετέχοντες δεν υποστηρίζεται ακόμα.</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Επιλέξτε περιοχή</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Επιλέξτε την περιοχή σας για να συνδεθείτε στον σωστό διακομιστή.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Ηνωμένες Πολιτείες και υπόλοιπος κόσμος</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Μόνο Ευρώπη</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Κοινοποιήστε την οθόνη σας</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Συμμετάσχετε στη συνεδρία για να κοινοποιήσετε την οθόνη σας.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Ελέγξτε τη συνεδρία σας</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Προσκαλέστε συμμετέχοντες να κάνουν κοινοποίηση και αναλάβετε τον έλεγχο της συνεδρίας σας</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Αναγνωριστικό συνεδρίας</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Εισαγάγετε το αναγνωριστικό που εμφανίζεται στην οθόνη της αίθουσας</translation>
    </message>
    <message>
        <source>e.g. Alex Morgan</source>
        <translation>π.χ. Alex Morgan</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Εισαγάγετε ένα όνομα, όποιο θέλετε</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Παρουσιάστηκε πρόβλημα</translation>
    </message>
    <message>
        <source>We encountered an issue while trying to connect.&lt;br&gt;&lt;br&gt;Please check your internet connection and try again.</source>
        <translation>Παρουσιάστηκε πρόβλημα κατά την προσπάθεια σύνδεσης.&lt;br&gt;&lt;br&gt;Ελέγξτε τη σύνδεσή σας στο διαδίκτυο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Απαιτείται ενημέρωση</translation>
    </message>
    <message>
        <source>Before you can control a session, you must update the main display to the latest version.</source>
        <translation>Για να μπορείτε να ελέγξετε μια συνεδρία, πρέπει να ενημερώσετε την οθόνη της αίθουσας στην πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Ενεργοποίηση λειτουργίας συντονιστή</translation>
    </message>
    <message>
        <source>Before you can control the session, you must first enable Moderator mode.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>Για να μπορείτε να ελέγξετε τη συνεδρία, πρέπει πρώτα να ενεργοποιήσετε τη λειτουργία συντονιστή.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Go to the main display and turn on Moderator mode in Settings &gt; Session Management, then connect again.</source>
        <translation>Στην οθόνη της αίθουσας, ενεργοποιήστε τη λειτουργία συντονιστή στις Ρυθμίσεις &gt; Διαχείριση συνεδριών και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Η σύνδεση απέτυχε</translation>
    </message>
    <message>
        <source>There was a problem trying to connect. Please ensure this app and the main display are on the latest version.</source>
        <translation>Παρουσιάστηκε πρόβλημα κατά την προσπάθεια σύνδεσης. Βεβαιωθείτε ότι αυτή η εφαρμογή και η οθόνη της αίθουσας έχουν την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>After updating, ensure Moderator mode is enabled in Settings &gt; Session Management, then connect again.</source>
        <translation>Μετά την ενημέρωση, βεβαιωθείτε ότι η λειτουργία συντονιστή είναι ενεργή στις Ρυθμίσεις &gt; Διαχείριση συνεδριών και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Οι απεριόριστες συνδέσεις δεν υποστηρίζονται ακόμα</translation>
    </message>
    <message>
        <source>With Unlimited Connections enabled, the session can only be controlled from the main display..&lt;br/&gt;&lt;br/&gt;To continue, go to the main display and disable Unlimited Connections in Settings &gt; Session Management.</source>
        <translation>Όταν είναι ενεργές οι απεριόριστες συνδέσεις, η συνεδρία μπορεί να ελεγχθεί μόνο από την οθόνη της αίθουσας.&lt;br/&gt;&lt;br/&gt;Για να συνεχίσετε, μεταβείτε στην οθόνη της αίθουσας και απενεργοποιήστε τις απεριόριστες συνδέσεις στις Ρυθμίσεις &gt; Διαχείριση συνεδριών.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Απαιτείται πρόσβαση στο τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>To connect, open settings and allow local network access for this app.</source>
        <translation>Για να συνδεθείτε, ανοίξτε τις ρυθμίσεις και επιτρέψτε σε αυτήν την εφαρμογή την πρόσβαση στο τοπικό δίκτυο.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Άνοιγμα ρυθμίσεων</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε τώρα από αυτήν τη συνεδρία;</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Μπορείτε να συμμετάσχετε ξανά με το αναγνωριστικό συνεδρίας μέχρι να λήξει η συνεδρία. Κατεβάστε τα κοινόχρηστα στοιχεία που χρειάζεστε πριν αποχωρήσετε.</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Η κοινοποίηση οθόνης απορρίφθηκε</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Ο συντονιστής δεν ενέκρινε την κοινοποίηση της οθόνης σας</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(εσείς)</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Διακοπή κοινοποίησης</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Κανείς δεν παρουσιάζει αυτήν τη στιγμή</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Αναμονή για πρόσκληση…</translation>
    </message>
    <message>
        <source>Share your screen or invite someone else to share…</source>
        <translation>Κοινοποιήστε την οθόνη σας ή προσκαλέστε κάποιον άλλο να κάνει κοινοποίηση…</translation>
    </message>
    <message>
        <source>You can only present your screen when invited from the main display.</source>
        <translation>Μπορείτε να παρουσιάσετε την οθόνη σας μόνο όταν σας προσκαλέσουν από την οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. You can only present your screen when invited from the main display.</source>
        <translation>Η λειτουργία συντονιστή είναι ενεργή. Μπορείτε να παρουσιάσετε την οθόνη σας μόνο όταν σας προσκαλέσουν από την οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>When you’re ready, you can share your screen or control the main display.</source>
        <translation>Όταν είστε έτοιμοι, μπορείτε να κοινοποιήσετε την οθόνη σας ή να ελέγξετε την οθόνη της αίθουσας.</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Περιμένετε ή παρουσιάστε πρώτοι...</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL ιστότοπου</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Αυτός δεν φαίνεται έγκυρος σύνδεσμος web. Δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Προσθήκη συνδέσμου</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.&lt;br&gt;&lt;b&gt;Note:&lt;/b&gt; this feature needs a desktop session on X11 (Xorg); under Wayland the main display cannot control this computer.</source>
        <translation>Ενεργοποιήστε το touchback, ώστε να μπορείτε να ελέγχετε τη συσκευή σας από την οθόνη της αίθουσας.&lt;br&gt;&lt;b&gt;Σημείωση:&lt;/b&gt; αυτή η λειτουργία απαιτεί συνεδρία επιφάνειας εργασίας σε X11 (Xorg)· σε Wayland η οθόνη της αίθουσας δεν μπορεί να ελέγξει αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Your screen cannot be captured in this desktop session. To share it, log out and choose a session on X11 (Xorg) on the login screen.</source>
        <translation>Δεν είναι δυνατή η λήψη της οθόνης σας σε αυτήν τη συνεδρία επιφάνειας εργασίας. Για να την κοινοποιήσετε, αποσυνδεθείτε και επιλέξτε μια συνεδρία σε X11 (Xorg) στην οθόνη σύνδεσης.</translation>
    </message>
    <message>
        <source>The room display&apos;s identity has changed</source>
        <translation>Η ταυτότητα της οθόνης της αίθουσας άλλαξε</translation>
    </message>
    <message>
        <source>The room display at %1 presents a different certificate from the one it presented before. This happens when the display was reset or reinstalled, or when another display now has its address, but it can also mean that someone is intercepting the connection. Connect only if you trust this display.</source>
        <translation>Η οθόνη της αίθουσας στη διεύθυνση %1 παρουσιάζει διαφορετικό πιστοποιητικό από αυτό που παρουσίαζε πριν. Αυτό συμβαίνει όταν η οθόνη έχει επαναφερθεί ή επανεγκατασταθεί ή όταν μια άλλη οθόνη έχει πλέον τη διεύθυνσή της, αλλά μπορεί επίσης να σημαίνει ότι κάποιος υποκλέπτει τη σύνδεση. Συνδεθείτε μόνο αν εμπιστεύεστε αυτήν την οθόνη.</translation>
    </message>
    <message>
        <source>Previous fingerprint (SHA-256)</source>
        <translation>Προηγούμενο αποτύπωμα (SHA-256)</translation>
    </message>
    <message>
        <source>New fingerprint (SHA-256)</source>
        <translation>Νέο αποτύπωμα (SHA-256)</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Εμπιστοσύνη και σύνδεση</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Κατάργηση: %1</translation>
    </message>
    <message>
        <source>Show %1 large in the grid</source>
        <translation>Εμφάνιση σε μεγάλο μέγεθος στο πλέγμα: %1</translation>
    </message>
    <message>
        <source>Show %1 at normal size in the grid</source>
        <translation>Εμφάνιση σε κανονικό μέγεθος στο πλέγμα: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Black pen</source>
        <translation>Μαύρο στυλό</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Κόκκινο στυλό</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Μπλε στυλό</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Πράσινο στυλό</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Κίτρινο στυλό</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Μετάβαση πίσω</translation>
    </message>
    <message>
        <source>Stop video</source>
        <translation>Διακοπή βίντεο</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Αναπαραγωγή βίντεο</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Παύση βίντεο</translation>
    </message>
    <message>
        <source>Skip forward</source>
        <translation>Μετάβαση μπροστά</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Αρχική οθόνη</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Εφαρμογές</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Απαιτείται επανεκκίνηση</translation>
    </message>
    <message>
        <source>The last call could not be closed. Please restart %1 to join a meeting.</source>
        <translation>Δεν ήταν δυνατό να κλείσει η τελευταία κλήση. Κάντε επανεκκίνηση του %1 για να συμμετάσχετε σε μια σύσκεψη.</translation>
    </message>
</context>
</TS>
