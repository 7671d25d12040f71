<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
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
    <name>CommandLine</name>
    <message>
        <source>Langue des textes : fr ou en. Par défaut : celle du bureau si c&apos;est l&apos;anglais, sinon le français.</source>
        <translation>Language of the texts: fr or en. By default the desktop&apos;s if it is English, French otherwise.</translation>
    </message>
    <message>
        <source>--lang attend fr (français) ou en (anglais).</source>
        <translation>--lang takes fr (French) or en (English).</translation>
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
