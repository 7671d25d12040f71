<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>Announcer</name>
    <message>
        <source>Annonces</source>
        <translation>Announcements</translation>
    </message>
</context>
<context>
    <name>ByteExplanation</name>
    <message>
        <source>« %1 » : %2</source>
        <translation>“%1”: %2</translation>
    </message>
</context>
<context>
    <name>ByteStream</name>
    <message>
        <source>Aucun programme ne lit le flux %1 : le démarrer ; %2</source>
        <translation>No program reads the stream %1: start it; %2</translation>
    </message>
    <message>
        <source>Le flux %1 n&apos;existe pas : vérifier l&apos;option --port.</source>
        <translation>The stream %1 does not exist: check the --port option.</translation>
    </message>
    <message>
        <source>%1 est un dossier, pas un périphérique : vérifier l&apos;option --port.</source>
        <translation>%1 is a folder, not a device: check the --port option.</translation>
    </message>
    <message>
        <source>Accès refusé au flux %1 : vérifier ses droits.</source>
        <translation>Access to the stream %1 refused: check its permissions.</translation>
    </message>
    <message>
        <source>Flux %1 inutilisable (%2).</source>
        <translation>Stream %1 unusable (%2).</translation>
    </message>
    <message>
        <source>Le flux</source>
        <translation>The stream</translation>
    </message>
    <message>
        <source>flux d&apos;octets %1</source>
        <translation>byte stream %1</translation>
    </message>
</context>
<context>
    <name>CharacterName</name>
    <message>
        <source>espace</source>
        <translation>space</translation>
    </message>
    <message>
        <source>espace insécable</source>
        <translation>no-break space</translation>
    </message>
    <message>
        <source>trait d&apos;union conditionnel</source>
        <translation>soft hyphen</translation>
    </message>
</context>
<context>
    <name>ClassDisplay</name>
    <message>
        <source>Quel nombre ?</source>
        <translation>Which number?</translation>
    </message>
    <message>
        <source>Allumer %1</source>
        <translation>Light %1</translation>
    </message>
    <message>
        <source>Quel caractère ?</source>
        <translation>Which character?</translation>
    </message>
    <message>
        <source>Juste :</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Faux : %1 ; c&apos;était :</source>
        <translation>Wrong: %1; it was:</translation>
    </message>
    <message>
        <source>Série terminée : %1</source>
        <translation>Series over: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Langue des textes : fr ou en. Par défaut : celle du bureau si c&apos;est l&apos;anglais, sinon le français.</source>
        <translation>Language of the texts: fr or en. By default the desktop&apos;s if it is English, French otherwise.</translation>
    </message>
    <message>
        <source>--lang attend fr (français) ou en (anglais).</source>
        <translation>--lang takes fr (French) or en (English).</translation>
    </message>
    <message>
        <source>plateforme</source>
        <translation>platform</translation>
    </message>
    <message>
        <source>Affichage de Qt : xcb, wayland, offscreen…</source>
        <translation>Qt&apos;s platform: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>dossier</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Dossier des modules d&apos;affichage de Qt.</source>
        <translation>Folder of Qt&apos;s platform plugins.</translation>
    </message>
    <message>
        <source>thème</source>
        <translation>theme</translation>
    </message>
    <message>
        <source>Thème du bureau pour Qt.</source>
        <translation>Desktop theme for Qt.</translation>
    </message>
    <message>
        <source>module</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Module de Qt à charger en plus.</source>
        <translation>Qt plugin to load as well.</translation>
    </message>
    <message>
        <source>écran</source>
        <translation>display</translation>
    </message>
    <message>
        <source>Écran X11 où ouvrir la fenêtre, par exemple :0.</source>
        <translation>X11 display to open the window on, for example :0.</translation>
    </message>
    <message>
        <source>nom</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Nom du programme pour X11.</source>
        <translation>The program&apos;s name for X11.</translation>
    </message>
    <message>
        <source>géométrie</source>
        <translation>geometry</translation>
    </message>
    <message>
        <source>Taille et place de la fenêtre, par exemple 100x100+50+50.</source>
        <translation>The window&apos;s size and place, for example 100x100+50+50.</translation>
    </message>
    <message>
        <source>Comme --qwindowgeometry, sous X11.</source>
        <translation>As --qwindowgeometry, under X11.</translation>
    </message>
    <message>
        <source>titre</source>
        <translation>title</translation>
    </message>
    <message>
        <source>Titre de la fenêtre.</source>
        <translation>The window&apos;s title.</translation>
    </message>
    <message>
        <source>Comme --qwindowtitle, sous X11.</source>
        <translation>As --qwindowtitle, under X11.</translation>
    </message>
    <message>
        <source>icône</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>Icône de la fenêtre.</source>
        <translation>The window&apos;s icon.</translation>
    </message>
    <message>
        <source>Comme --qwindowicon, sous X11.</source>
        <translation>As --qwindowicon, under X11.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>session</translation>
    </message>
    <message>
        <source>Session du bureau à reprendre.</source>
        <translation>Desktop session to restore.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Style des contrôles de Qt.</source>
        <translation>Style of Qt&apos;s controls.</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Feuille de style de Qt.</source>
        <translation>Qt style sheet.</translation>
    </message>
    <message>
        <source>Fenêtre de droite à gauche, pour la mise au point.</source>
        <translation>Right-to-left window, for debugging.</translation>
    </message>
    <message>
        <source>Nombre de contrôles à la fin, pour la mise au point.</source>
        <translation>Number of widgets at the end, for debugging.</translation>
    </message>
    <message>
        <source>Bibliothèque de test de Qt.</source>
        <translation>Qt&apos;s test library.</translation>
    </message>
    <message>
        <source>--port attend le périphérique du module, par exemple --port /dev/parport1, --port /dev/ttyACM0 ou --port ftdi.</source>
        <translation>--port takes the module&apos;s device, for example --port /dev/parport1, --port /dev/ttyACM0 or --port ftdi.</translation>
    </message>
    <message>
        <source>Nombres binaires et codes des caractères sur les huit voyants du module VOYANTIX.</source>
        <translation>Binary numbers and character codes on the eight LEDs of the VOYANTIX module.</translation>
    </message>
    <message>
        <source>Afficher cette aide.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Afficher cette aide et les options de Qt.</source>
        <translation>Show this help and Qt&apos;s options.</translation>
    </message>
    <message>
        <source>Afficher la version.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Périphérique du module : un port parallèle (/dev/parport1…), une carte série USB (/dev/ttyACM0, /dev/ttyUSB0…), « ftdi » pour le premier adaptateur FTDI FT232R ou FT245R, ou un FIFO ou un fichier qui reçoit chaque octet. Par défaut : la première carte micro:bit ou Arduino branchée en USB (/dev/serial/by-id), sinon /dev/parport0.</source>
        <translation>The module&apos;s device: a parallel port (/dev/parport1…), a USB serial board (/dev/ttyACM0, /dev/ttyUSB0…), “ftdi” for the first FTDI FT232R or FT245R adapter, or a FIFO or a file that gets each byte. By default: the first micro:bit or Arduino board plugged into USB (/dev/serial/by-id), else /dev/parport0.</translation>
    </message>
    <message>
        <source>périphérique</source>
        <translation>device</translation>
    </message>
    <message>
        <source>La feuille de style « %1 » est introuvable : vérifier -stylesheet.</source>
        <translation>The style sheet “%1” cannot be found: check -stylesheet.</translation>
    </message>
    <message>
        <source>La feuille de style « %1 » n&apos;est pas un fichier ordinaire : vérifier -stylesheet.</source>
        <translation>The style sheet “%1” is not a regular file: check -stylesheet.</translation>
    </message>
    <message>
        <source>La feuille de style « %1 » dépasse %2 Mio : vérifier -stylesheet.</source>
        <translation>The style sheet “%1” is over %2 MiB: check -stylesheet.</translation>
    </message>
    <message>
        <source>Argument inattendu « %1 ». </source>
        <translation>Unexpected argument “%1”. </translation>
    </message>
    <message>
        <source>langue</source>
        <translation>language</translation>
    </message>
</context>
<context>
    <name>DevicePort</name>
    <message>
        <source>%1 %2 est déjà utilisé par un autre programme : fermer celui-ci ; %3</source>
        <translation>%1 %2 is already in use by another program: close it; %3</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 out of %2</translation>
    </message>
    <message>
        <source>%1 en %2 s</source>
        <translation>%1 in %2 s</translation>
    </message>
    <message>
        <source>Lire le nombre</source>
        <translation>Read the number</translation>
    </message>
    <message>
        <source>Allumer le nombre</source>
        <translation>Light the number</translation>
    </message>
    <message>
        <source>Lire le caractère</source>
        <translation>Read the character</translation>
    </message>
    <message>
        <source>%1 bits (0 à %2)</source>
        <translation>%1 bits (0 to %2)</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>%1 secondes</source>
        <translation>%1 seconds</translation>
    </message>
</context>
<context>
    <name>ExerciseSeries</name>
    <message>
        <source>Quel nombre les voyants montrent-ils ? Tapez-le en décimal.</source>
        <translation>Which number do the LEDs show? Type it in decimal.</translation>
    </message>
    <message>
        <source>Allumez les voyants pour montrer %1, puis validez.</source>
        <translation>Light the LEDs to show %1, then submit.</translation>
    </message>
    <message>
        <source>Quel caractère a le code que montrent les voyants ? Tapez-le.</source>
        <translation>Which character has the code the LEDs show? Type it.</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Juste</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Faux</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Temps : %1 s</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>Temps restant : %1 s</source>
        <translation>Time left: %1 s</translation>
    </message>
    <message>
        <source>Score : %1 sur %2</source>
        <translation>Score: %1 out of %2</translation>
    </message>
    <message>
        <source>De suite : %1</source>
        <translation>In a row: %1</translation>
    </message>
</context>
<context>
    <name>ExerciseSession</name>
    <message>
        <source>Score : %1</source>
        <translation>Score: %1</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Exercices — VOYANTIX</source>
        <translation>Exercises — VOYANTIX</translation>
    </message>
    <message>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Réponse :</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Réponse</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Exercices</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Tapez un seul caractère.</source>
        <translation>Type a single character.</translation>
    </message>
    <message>
        <source>Tapez le nombre en chiffres.</source>
        <translation>Type the number in digits.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Voyants : %1.</source>
        <translation>LEDs: %1.</translation>
    </message>
    <message>
        <source>Choisissez un exercice, un niveau et une série, puis « Commencer ».</source>
        <translation>Choose an exercise, a level and a series, then “Start”.</translation>
    </message>
    <message>
        <source>Score : aucune série pour l&apos;instant</source>
        <translation>Score: no series yet</translation>
    </message>
    <message>
        <source>Meilleur score : %1</source>
        <translation>Best score: %1</translation>
    </message>
    <message>
        <source>Meilleur score : aucun pour l&apos;instant</source>
        <translation>Best score: none yet</translation>
    </message>
    <message>
        <source>Série terminée : %1. Nouveau meilleur score !</source>
        <translation>Series over: %1. New best score!</translation>
    </message>
    <message>
        <source>Série terminée : %1.</source>
        <translation>Series over: %1.</translation>
    </message>
    <message>
        <source>Passer au niveau %1</source>
        <translation>Go on to level %1</translation>
    </message>
</context>
<context>
    <name>FirstModulePort</name>
    <message>
        <source>Aucun port parallèle trouvé (%1) ni carte micro:bit ou Arduino branchée en USB : brancher le module ; %2</source>
        <translation>No parallel port found (%1) and no micro:bit or Arduino board plugged into USB: plug in the module; %2</translation>
    </message>
    <message>
        <source>port parallèle %1</source>
        <translation>parallel port %1</translation>
    </message>
    <message>
        <source>Module : %1 sur %2.</source>
        <translation>Module: %1 on %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Bravo !</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>Désolé !</source>
        <translation>Sorry!</translation>
    </message>
    <message>
        <source>Exercices en cours : les voyants gardent la question jusqu&apos;à la fin de la série.</source>
        <translation>Exercises under way: the LEDs keep the question until the end of the series.</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>0,5 s</source>
        <translation>0.5 s</translation>
    </message>
    <message>
        <source>0,1 s</source>
        <translation>0.1 s</translation>
    </message>
    <message>
        <source>Relier le module VOYANTIX au port parallèle de l&apos;ordinateur en utilisant le câble imprimante</source>
        <translation>Connect the VOYANTIX module to the computer&apos;s parallel port with the printer cable</translation>
    </message>
    <message>
        <source>Test de la liaison</source>
        <translation>Link test</translation>
    </message>
    <message>
        <source>Numération</source>
        <translation>Numeration</translation>
    </message>
    <message>
        <source>Comptage</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>Chenillard</source>
        <translation>Chaser</translation>
    </message>
    <message>
        <source>Code A.S.C.I.I.</source>
        <translation>A.S.C.I.I. code</translation>
    </message>
    <message>
        <source>Jeu</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>FIN</source>
        <translation>END</translation>
    </message>
    <message>
        <source>© 2026 équipe VOYANTIX</source>
        <translation>© 2026 VOYANTIX team</translation>
    </message>
    <message>
        <source>Entrer un nombre entier compris entre 0 et 255 :</source>
        <translation>Enter a whole number from 0 to 255:</translation>
    </message>
    <message>
        <source>Nombre à afficher</source>
        <translation>Number to show</translation>
    </message>
    <message>
        <source>Envoi</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Comptage de 1 à N :                       saisir N</source>
        <translation>Counting from 1 to N:                   enter N</translation>
    </message>
    <message>
        <source>N, dernier nombre du comptage</source>
        <translation>N, last number of the count</translation>
    </message>
    <message>
        <source>temporisation</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>Saisir la chaîne de caractères constituée des lettres de votre prénom :</source>
        <translation>Type the string of characters made of the letters of your first name:</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Voir la suite des codes</source>
        <translation>See the codes</translation>
    </message>
    <message>
        <source>Codes des caractères</source>
        <translation>Character codes</translation>
    </message>
    <message>
        <source>Règles du jeu</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Départ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Première lettre</source>
        <translation>First letter</translation>
    </message>
    <message>
        <source>Deuxième lettre</source>
        <translation>Second letter</translation>
    </message>
    <message>
        <source>Troisième lettre</source>
        <translation>Third letter</translation>
    </message>
    <message>
        <source>Quatrième lettre</source>
        <translation>Fourth letter</translation>
    </message>
    <message>
        <source>Votre mot :</source>
        <translation>Your word:</translation>
    </message>
    <message>
        <source>Votre mot</source>
        <translation>Your word</translation>
    </message>
    <message>
        <source>Exercices</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Grand écran</source>
        <translation>Large screen</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Afficher la valeur</source>
        <translation>Show the value</translation>
    </message>
    <message>
        <source>Meilleur score gardé</source>
        <translation>Best score kept</translation>
    </message>
</context>
<context>
    <name>FtdiPort</name>
    <message>
        <source>Aucun adaptateur FTDI trouvé (FT232R ou FT245R) : le brancher ; %1</source>
        <translation>No FTDI adapter found (FT232R or FT245R): plug it in; %1</translation>
    </message>
    <message>
        <source>Accès refusé à l&apos;adaptateur FTDI (%1) : autoriser l&apos;utilisateur par une règle udev, puis le rebrancher.</source>
        <translation>Access to the FTDI adapter refused (%1): allow the user with a udev rule, then plug it in again.</translation>
    </message>
    <message>
        <source>L&apos;adaptateur FTDI est occupé par un autre programme : fermer celui-ci ; %1</source>
        <translation>The FTDI adapter is in use by another program: close it; %1</translation>
    </message>
    <message>
        <source>Adaptateur FTDI inutilisable (%1).</source>
        <translation>FTDI adapter unusable (%1).</translation>
    </message>
    <message>
        <source>Aucun adaptateur FTDI trouvé : le bus USB est inaccessible.</source>
        <translation>No FTDI adapter found: the USB bus is out of reach.</translation>
    </message>
    <message>
        <source>port USB (adaptateur FTDI)</source>
        <translation>USB port (FTDI adapter)</translation>
    </message>
</context>
<context>
    <name>InpoutPort</name>
    <message>
        <source>Bibliothèque %1 introuvable ou inutilisable (erreur Windows %2) : la placer à côté de voyantix.exe ; %3</source>
        <translation>Library %1 missing or unusable (Windows error %2): put it beside voyantix.exe; %3</translation>
    </message>
    <message>
        <source>La bibliothèque %1 n&apos;a pas de routine Out32 : installer la bonne bibliothèque d&apos;accès aux ports ; %2</source>
        <translation>The library %1 has no Out32 routine: install the right port-access library; %2</translation>
    </message>
    <message>
        <source>port parallèle %1 (%2)</source>
        <translation>parallel port %1 (%2)</translation>
    </message>
</context>
<context>
    <name>KeptChoice</name>
    <message>
        <source>Choix gardé</source>
        <translation>Choice kept</translation>
    </message>
</context>
<context>
    <name>KeptValues</name>
    <message>
        <source>Réglages par défaut : %1 dépasse %2 Mio, il n&apos;est ni lu ni modifié.</source>
        <translation>Default settings: %1 is over %2 MiB; it is neither read nor changed.</translation>
    </message>
    <message>
        <source>%1 pour cette fois seulement : %2 n&apos;est pas un fichier ordinaire.</source>
        <translation>%1 for this time only: %2 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 pour cette fois seulement : le disque est plein, %2 ne peut pas être écrit.</source>
        <translation>%1 for this time only: the disk is full, %2 cannot be written.</translation>
    </message>
    <message>
        <source>%1 pour cette fois seulement : %2 ne peut pas être écrit.</source>
        <translation>%1 for this time only: %2 cannot be written.</translation>
    </message>
</context>
<context>
    <name>LazyPort</name>
    <message>
        <source>Écriture impossible sur %1 (%2) : %3</source>
        <translation>Cannot write to %1 (%2): %3</translation>
    </message>
    <message>
        <source>Voyants à l&apos;écran. Module attendu sur le %1 : « Test de la liaison » le vérifie.</source>
        <translation>LEDs on screen. Module expected on the %1: “Link test” checks it.</translation>
    </message>
    <message>
        <source>Les voyants s&apos;allument seulement à l&apos;écran.</source>
        <translation>The LEDs light on screen only.</translation>
    </message>
    <message>
        <source>Voyants à l&apos;écran et sur le module VOYANTIX du %1.</source>
        <translation>LEDs on screen and on the VOYANTIX module of the %1.</translation>
    </message>
    <message>
        <source>le module sera recherché de nouveau à la prochaine action.</source>
        <translation>the module will be looked for again at the next action.</translation>
    </message>
</context>
<context>
    <name>LedStrip</name>
    <message>
        <source>Voyants</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>Cliquer pour allumer ou éteindre</source>
        <translation>Click to switch on or off</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>allumé</source>
        <translation>on</translation>
    </message>
    <message>
        <source>éteint</source>
        <translation>off</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>LedWindow</name>
    <message>
        <source>Valider</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Voyants — VOYANTIX</source>
        <translation>LEDs — VOYANTIX</translation>
    </message>
</context>
<context>
    <name>PpdevPort</name>
    <message>
        <source>Port parallèle %1 inutilisable (%2).</source>
        <translation>Parallel port %1 unusable (%2).</translation>
    </message>
    <message>
        <source>Accès refusé à %1 : ajouter l&apos;utilisateur au groupe lp, puis rouvrir la session.</source>
        <translation>Access to %1 refused: add the user to the lp group, then log in again.</translation>
    </message>
    <message>
        <source>Aucun port parallèle trouvé (%1) ; un adaptateur USB-imprimante (%2) ne peut pas piloter les voyants : brancher le module par une carte série USB (--port /dev/ttyACM0) ou un adaptateur FTDI (--port ftdi).</source>
        <translation>No parallel port found (%1); a USB printer adapter (%2) cannot drive the LEDs: connect the module through a USB serial board (--port /dev/ttyACM0) or an FTDI adapter (--port ftdi).</translation>
    </message>
    <message>
        <source>Aucun port parallèle trouvé (%1) : brancher le module sur un PC qui en a un (modules parport_pc et ppdev chargés).</source>
        <translation>No parallel port found (%1): connect the module to a PC that has one (modules parport_pc and ppdev loaded).</translation>
    </message>
    <message>
        <source>Le port parallèle</source>
        <translation>The parallel port</translation>
    </message>
    <message>
        <source>Le port parallèle %1 est occupé par un autre pilote (imprimante ?) : le libérer ; %2</source>
        <translation>The parallel port %1 is in use by another driver (a printer?): free it; %2</translation>
    </message>
    <message>
        <source>port parallèle %1</source>
        <translation>parallel port %1</translation>
    </message>
</context>
<context>
    <name>SerialLine</name>
    <message>
        <source>Le port série</source>
        <translation>The serial port</translation>
    </message>
    <message>
        <source>Accès refusé à %1 : ajouter l&apos;utilisateur au groupe dialout, puis rouvrir la session.</source>
        <translation>Access denied to %1: add the user to the dialout group, then log in again.</translation>
    </message>
    <message>
        <source>Aucune carte série trouvée (%1) : brancher la carte des voyants ; %2</source>
        <translation>No serial board found (%1): plug in the LEDs&apos; board; %2</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas une ligne série : vérifier l&apos;option --port.</source>
        <translation>%1 is not a serial line: check the --port option.</translation>
    </message>
    <message>
        <source>Ligne série %1 inutilisable (%2).</source>
        <translation>Serial line %1 unusable (%2).</translation>
    </message>
    <message>
        <source>port série %1</source>
        <translation>serial port %1</translation>
    </message>
</context>
<context>
    <name>ValueReadout</name>
    <message>
        <source>%1 « %2 »</source>
        <translation>%1 “%2”</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>Aucun écran où ouvrir la fenêtre : DISPLAY n&apos;est pas défini. Démarrer VOYANTIX dans une session graphique, ou nommer l&apos;écran avec -display, par exemple -display :0.</source>
        <translation>No display to open the window on: DISPLAY is not set. Start VOYANTIX in a graphical session, or name the display with -display, for example -display :0.</translation>
    </message>
    <message>
        <source>L&apos;écran X11 « %1 » ne répond pas : vérifier -display ou DISPLAY, ou démarrer VOYANTIX dans une session graphique.</source>
        <translation>The X11 display “%1” does not answer: check -display or DISPLAY, or start VOYANTIX in a graphical session.</translation>
    </message>
    <message>
        <source>Aucun serveur Wayland ne répond : démarrer VOYANTIX dans une session graphique, ou choisir un autre affichage avec -platform.</source>
        <translation>No Wayland server answers: start VOYANTIX in a graphical session, or choose another platform with -platform.</translation>
    </message>
    <message>
        <source>-platform et QT_QPA_PLATFORM attendent le nom d&apos;un affichage de Qt, par exemple -platform xcb.</source>
        <translation>-platform and QT_QPA_PLATFORM take the name of a Qt platform, for example -platform xcb.</translation>
    </message>
    <message>
        <source>L&apos;affichage de Qt « %1 » n&apos;existe pas (présents : %2) : vérifier -platform ou QT_QPA_PLATFORM.</source>
        <translation>The Qt platform “%1” does not exist (present: %2): check -platform or QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>WordGame</name>
    <message>
        <source>Le but du jeu consiste à trouver un MOT de 4 LETTRES.<byte value="xd"/>
Ce mot est tiré au hasard par l&apos;ordinateur.<byte value="xd"/>
Sur le module apparaîtront successivement, pendant quelques secondes, les <byte value="xd"/>
codes ASCII des caractères.<byte value="xd"/>
Munissez-vous d&apos;un code ASCII et notez les codes au fur et à mesure.<byte value="xd"/>
</source>
        <translation>The aim of the game is to find a WORD of 4 LETTERS.<byte value="xd"/>
The computer draws this word at random.<byte value="xd"/>
The ASCII codes of its characters will appear one after the other on the <byte value="xd"/>
module, for a few seconds each.<byte value="xd"/>
Have an ASCII table at hand and write down the codes as they come.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>INCA RHUM RIEN CHEF BOIS DENT IDEE MALT MODE STAR RAID MIEL LUNE TETE RAIL EMIR TSAR ONDE MAGE STOP BETE BASE PIED TOIT ECHO PLAN MINE IMAM RIVE SCIE</source>
        <extracomment>Thirty words of four letters A to Z that pupils know, nothing rude, one space between two: the game&apos;s own list for the language, not these French words translated.</extracomment>
        <translation>BIRD FISH MOON STAR TREE FROG LION BEAR DUCK GOAT CAKE MILK BOOK DOOR SHIP ROAD RAIN SNOW KITE LAMP DRUM BELL NEST LEAF ROCK SAND HAND KING GOLD RICE</translation>
    </message>
</context>
</TS>
