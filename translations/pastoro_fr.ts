<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Autostart</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>CalPickForm</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Days of the week</source>
        <translation>Jours de la semaine</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Jours du mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Special Days</source>
        <translation>Jours s&amp;péciaux</translation>
    </message>
    <message>
        <source>Lunar Phases</source>
        <translation>Phases lunaires</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>C&amp;e jour</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annule&amp;r</translation>
    </message>
    <message>
        <source>O &amp;K A Y</source>
        <translation>O &amp;K</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Stay on top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
</context>
<context>
    <name>CalculatorForm</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer la saisie</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Suppr.</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <source>Value list</source>
        <translation>Liste des valeurs</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enreg.</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Maths</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <source>Whole part</source>
        <translation>Partie entière</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Stay on top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source> Drag n drop Calculator</source>
        <translation> Calculatrice glisser-déposer</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
</context>
<context>
    <name>ClipboardChoice</name>
    <message>
        <source>no Wayland clipboard (%1); using the X11 one</source>
        <translation>pas de presse-papiers Wayland (%1) ; celui de X11 est utilisé</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>pastoro takes no arguments besides its options; &apos;%1&apos; is extra</source>
        <translation>pastoro ne prend aucun argument hors de ses options ; « %1 » est en trop</translation>
    </message>
    <message>
        <source>%1 takes one buffer number; &apos;%2&apos; is extra</source>
        <translation>%1 prend un seul numéro de tampon ; « %2 » est en trop</translation>
    </message>
    <message>
        <source>%1 takes no buffer number; &apos;%2&apos; is extra</source>
        <translation>%1 ne prend aucun numéro de tampon ; « %2 » est en trop</translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation>une seule commande à la fois</translation>
    </message>
    <message>
        <source>--home needs a directory</source>
        <translation>--home attend un dossier</translation>
    </message>
    <message>
        <source>--clipboard takes auto, wayland or x11</source>
        <translation>--clipboard prend auto, wayland ou x11</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>Usage: pastoro [--home DIR] [--clipboard auto|wayland|x11] [--minimized]
       pastoro [--home DIR] --list | --read N | --copy N | --show | --quit |
                            --popup | --paste N
Collects every text copied to the clipboard while its window is minimised.

  --home DIR   keep settings, help file and saved buffers in DIR
               (default: the program&apos;s folder, or the per-user data folder
               when that is not writable)
  --clipboard auto|wayland|x11
               which clipboard to watch: on a Wayland desktop that offers it,
               the compositor&apos;s own (auto picks it), else the X11 one
  --minimized  start with the window minimised (as the autostart entry does)
  --version    print the version and exit
  --help       print this text and exit
  --           end of the options

Commands for the copy already running for the program directory:
  --list       print each buffer 0 to 17: number, tab, length in characters, tab,
               its first line (at most 60 characters)
  --read N     print buffer N exactly as it is held
  --copy N     put buffer N on the clipboard
  --show       restore and raise the main window
  --quit       save the settings and end, as File Exit does
  --popup      open the pop-up history at the pointer (bind it to a key)
  --paste N    move buffer N to 0, put it on the clipboard and paste it into
               the program in use
Exit codes: 0 done; 1 no copy is running for the directory (or it could not do
it, or the output could not be written); 2 bad usage; 3 N is not a buffer
number; 4 the copy is still starting (a start-up message of its waits for an
answer).
</source>
        <translation>Usage : pastoro [--home DIR] [--clipboard auto|wayland|x11] [--minimized]
        pastoro [--home DIR] --list | --read N | --copy N | --show | --quit |
                             --popup | --paste N
Recueille chaque texte copié dans le presse-papiers tant que sa fenêtre est
réduite.

  --home DIR   garder la configuration, le fichier d&apos;aide et les tampons
               enregistrés dans le dossier DIR (par défaut : le dossier du
               programme, ou le dossier de données de l&apos;utilisateur s&apos;il n&apos;est
               pas accessible en écriture)
  --clipboard auto|wayland|x11
               quel presse-papiers surveiller : sur un bureau Wayland qui le
               propose, celui du compositeur (auto le choisit), sinon celui
               de X11
  --minimized  démarrer fenêtre réduite (comme l&apos;entrée de démarrage
               automatique)
  --version    afficher la version et quitter
  --help       afficher ce texte et quitter
  --           fin des options

Commandes pour la copie déjà lancée pour le dossier du programme :
  --list       afficher chaque tampon de 0 à 17 : numéro, tabulation,
               longueur en caractères, tabulation, sa première ligne
               (60 caractères au plus)
  --read N     afficher le tampon N exactement tel qu&apos;il est gardé
  --copy N     mettre le tampon N dans le presse-papiers
  --show       restaurer et mettre au premier plan la fenêtre principale
  --quit       enregistrer la configuration et quitter, comme Fichier &gt;
               Quitter
  --popup      ouvrir l&apos;historique sous le pointeur (à associer à une touche)
  --paste N    déplacer le tampon N en 0, le mettre dans le presse-papiers et
               le coller dans le programme en cours
Codes de sortie : 0 fait ; 1 aucune copie n&apos;est lancée pour le dossier (ou elle
n&apos;a pas pu le faire, ou la sortie n&apos;a pas pu être écrite) ; 2 mauvais usage ;
3 N n&apos;est pas un numéro de tampon ; 4 la copie démarre encore (un de ses
messages de démarrage attend une réponse).
</translation>
    </message>
    <message>
        <source>Try &apos;pastoro --help&apos;.</source>
        <translation>Essayez « pastoro --help ».</translation>
    </message>
    <message>
        <source>%1 needs a buffer number (0 to %2)</source>
        <translation>%1 attend un numéro de tampon (0 à %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a buffer number (0 to %2)</source>
        <translation>« %1 » n&apos;est pas un numéro de tampon (0 à %2)</translation>
    </message>
</context>
<context>
    <name>DayNamesForm</name>
    <message>
        <source>Special Days</source>
        <translation>Jours spéciaux</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Special days</source>
        <translation>Jours spéciaux</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>O &amp;K A Y</source>
        <translation>O &amp;K</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display to open the windows on: neither DISPLAY (an X server) nor WAYLAND_DISPLAY (a Wayland compositor) is set</source>
        <translation>aucun écran où ouvrir les fenêtres : ni DISPLAY (un serveur X) ni WAYLAND_DISPLAY (un compositeur Wayland) n&apos;est défini</translation>
    </message>
    <message>
        <source>no display to open the windows on: neither DISPLAY (an X server) nor WAYLAND_DISPLAY (a Wayland compositor) is set for the platform &apos;%1&apos;</source>
        <translation>aucun écran où ouvrir les fenêtres : ni DISPLAY (un serveur X) ni WAYLAND_DISPLAY (un compositeur Wayland) n&apos;est défini pour la plateforme « %1 »</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>quota exceeded</source>
        <translation>quota dépassé</translation>
    </message>
    <message>
        <source>folder missing</source>
        <translation>dossier absent</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un lien</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>fichier trop grand</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Titre du sujet</translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation>Texte du sujet</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>Su&amp;jets</translation>
    </message>
    <message>
        <source>&amp;Exit help</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>New topic</source>
        <translation>Nouveau sujet</translation>
    </message>
    <message>
        <source>Search Topics</source>
        <translation>Rechercher un sujet</translation>
    </message>
    <message>
        <source>List of topics:</source>
        <translation>Liste des sujets :</translation>
    </message>
    <message>
        <source>List of topics</source>
        <translation>Liste des sujets</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Sé&amp;lectionner</translation>
    </message>
    <message>
        <source>Edit screen</source>
        <translation>Écran d&apos;édition</translation>
    </message>
    <message>
        <source>Yea ole programmer edit screen.</source>
        <translation>Le bon vieil écran d&apos;édition.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Help editor</source>
        <translation>Éditeur de l&apos;aide</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>OK Fine</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Buf:</source>
        <translation>N°:</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sél.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Buffer view</source>
        <translation>Vue des tampons</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save buffer</source>
        <translation>&amp;Enregistrer le tampon</translation>
    </message>
    <message>
        <source>P&amp;rint buffer</source>
        <translation>&amp;Imprimer le tampon</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Rechercher le sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Ring bell on new clip</source>
        <translation>&amp;Sonner à chaque nouveau clip</translation>
    </message>
    <message>
        <source>&amp;annotate Date and Time</source>
        <translation>&amp;Ajouter la date et l&apos;heure</translation>
    </message>
    <message>
        <source>M&amp;inimize on startup</source>
        <translation>Réduire au &amp;démarrage</translation>
    </message>
    <message>
        <source>&amp;Keep history</source>
        <translation>&amp;Conserver l&apos;historique</translation>
    </message>
    <message>
        <source>Sh&amp;ow in tray</source>
        <translation>Afficher dans la &amp;zone de notification</translation>
    </message>
    <message>
        <source>Capture &amp;selection</source>
        <translation>Ca&amp;pturer la sélection</translation>
    </message>
    <message>
        <source>&amp;Paste after choosing</source>
        <translation>Coller après le c&amp;hoix</translation>
    </message>
    <message>
        <source>Start &amp;with the desktop</source>
        <translation>Démarrer avec le &amp;bureau</translation>
    </message>
    <message>
        <source>Calen&amp;dar</source>
        <translation>Ca&amp;lendrier</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>Calc&amp;ulatrice</translation>
    </message>
    <message>
        <source>S&amp;tay on top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Pop-&amp;up key...</source>
        <translation>&amp;Raccourci de l&apos;historique...</translation>
    </message>
</context>
<context>
    <name>PickerForm</name>
    <message>
        <source>File pattern</source>
        <translation>Modèle de fichier</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <translation>&amp;Dossiers</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>MkDir</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Chosen directories</source>
        <translation>Dossiers choisis</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>Open the pop-up history</source>
        <translation>Ouvrir l&apos;historique rapide</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;None</source>
        <translation>Aucu&amp;ne</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>%1 is not a buffer number (0 to %2)</source>
        <translation>%1 n&apos;est pas un numéro de tampon (0 à %2)</translation>
    </message>
    <message>
        <source>the copy running for %1 is another user&apos;s</source>
        <translation>la copie lancée pour %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the copy running for %1 could not put buffer %2 on the clipboard</source>
        <translation>la copie lancée pour %1 n&apos;a pas pu mettre le tampon %2 dans le presse-papiers</translation>
    </message>
    <message>
        <source>buffer %1 holds no text; the clipboard is left as it was</source>
        <translation>le tampon %1 ne contient aucun texte ; le presse-papiers reste tel quel</translation>
    </message>
    <message>
        <source>the copy running for %1 is busy with other commands; try again</source>
        <translation>la copie lancée pour %1 est occupée par d&apos;autres commandes ; réessayez</translation>
    </message>
    <message>
        <source>the copy for %1 is still starting (it may be showing a message); try again once its window is up</source>
        <translation>la copie pour %1 démarre encore (elle affiche peut-être un message) ; réessayez une fois sa fenêtre ouverte</translation>
    </message>
    <message>
        <source>the copy running for %1 is of another version; quit it and start it again</source>
        <translation>la copie lancée pour %1 est d&apos;une autre version ; quittez-la et relancez-la</translation>
    </message>
    <message>
        <source>no copy of Pastoro is running for %1</source>
        <translation>aucune copie de Pastoro n&apos;est lancée pour %1</translation>
    </message>
    <message>
        <source>cannot reach the copy running for %1: %2</source>
        <translation>impossible de joindre la copie lancée pour %1 : %2</translation>
    </message>
    <message>
        <source>the copy running for %1 did not answer</source>
        <translation>la copie lancée pour %1 n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>could not write the text out</source>
        <translation>impossible d&apos;écrire le texte</translation>
    </message>
    <message>
        <source>the reply of the copy running for %1 broke off</source>
        <translation>la réponse de la copie lancée pour %1 s&apos;est interrompue</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>no private folder for the command line&apos;s socket; commands such as --read will not reach this copy</source>
        <translation>pas de dossier privé pour le socket de la ligne de commande ; les commandes comme --read n&apos;atteindront pas cette copie</translation>
    </message>
    <message>
        <source>commands such as --read will not reach this copy: %1: %2</source>
        <translation>les commandes comme --read n&apos;atteindront pas cette copie : %1 : %2</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>You may only run one copy of </source>
        <translation>Une seule copie peut être lancée : </translation>
    </message>
    <message>
        <source>The setup program must be executed first, and you may not setup into the same directory!</source>
        <translation>Le programme d&apos;installation doit d&apos;abord être lancé, et il ne peut pas installer dans le même dossier !</translation>
    </message>
    <message>
        <source>The settings file can&apos;t be read or created in this folder. Pastoro starts with default settings, and changes to them will not be saved.</source>
        <translation>Le fichier de configuration ne peut être ni lu ni créé dans ce dossier. Pastoro démarre avec la configuration par défaut, et ses modifications ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The settings file can&apos;t be read or created in this folder (%1). Pastoro starts with default settings, and changes to them will not be saved.</source>
        <translation>Le fichier de configuration ne peut être ni lu ni créé dans ce dossier (%1). Pastoro démarre avec la configuration par défaut, et ses modifications ne seront pas enregistrées.</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Division par zéro impossible</translation>
    </message>
    <message>
        <source>Enter Note: </source>
        <translation>Saisir une note : </translation>
    </message>
    <message>
        <source>Enter path name or default to printer: </source>
        <translation>Saisir un chemin, ou rien pour l&apos;imprimante : </translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>calendar</name>
    <message>
        <source>Calendar Date Selection</source>
        <translation>Choix d&apos;une date</translation>
    </message>
    <message>
        <source>Day of the year:</source>
        <translation>Jour de l&apos;année :</translation>
    </message>
    <message>
        <source>Days left in year:</source>
        <translation>Jours restants :</translation>
    </message>
    <message>
        <source>Days until Christmas:</source>
        <translation>Jours avant Noël :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>This is a Leap Year.</source>
        <translation>C&apos;est une année bissextile.</translation>
    </message>
    <message>
        <source>Lunar Phases</source>
        <translation>Phases lunaires</translation>
    </message>
    <message>
        <source>New Moon:</source>
        <translation>Nouvelle lune :</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation>Premier quartier :</translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Pleine lune :</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation>Dernier quartier :</translation>
    </message>
</context>
<context>
    <name>clip</name>
    <message>
        <source> Chars.</source>
        <translation> car.</translation>
    </message>
    <message>
        <source>Not the active buffer!</source>
        <translation>Pas le tampon actif !</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Aucun texte sélectionné.</translation>
    </message>
    <message>
        <source>No text to delete.</source>
        <translation>Aucun texte à supprimer.</translation>
    </message>
    <message>
        <source>Nothing to paste!</source>
        <translation>Rien à coller !</translation>
    </message>
    <message>
        <source>Not to same buffer!</source>
        <translation>Pas dans le même tampon !</translation>
    </message>
    <message>
        <source>Too large to change here.</source>
        <translation>Trop grand pour être modifié.</translation>
    </message>
    <message>
        <source>This file already exists enter new filename: </source>
        <translation>Ce fichier existe déjà, saisir un autre nom : </translation>
    </message>
    <message>
        <source>written to </source>
        <translation>écrit dans </translation>
    </message>
    <message>
        <source>No text selected</source>
        <translation>Aucun texte sélectionné</translation>
    </message>
    <message>
        <source>File over 1 MiB: not opened.</source>
        <translation>Fichier &gt; 1 Mio : non ouvert.</translation>
    </message>
    <message>
        <source>Line too long: not opened.</source>
        <translation>Ligne trop longue : non ouvert.</translation>
    </message>
    <message>
        <source>Find text:</source>
        <translation>Texte à rechercher :</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Introuvable.</translation>
    </message>
    <message>
        <source>Found past the part shown.</source>
        <translation>Trouvé après la partie visible.</translation>
    </message>
    <message>
        <source>Copy over 512 MiB: not captured.</source>
        <translation>Copie &gt; 512 Mio : non capturée.</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Pastoro: choose a clip</source>
        <translation>Pastoro : choisir un clip</translation>
    </message>
    <message>
        <source>Type to filter, 0-9 to choose</source>
        <translation>Taper pour filtrer, 0-9 pour choisir</translation>
    </message>
    <message>
        <source>Buffers</source>
        <translation>Tampons</translation>
    </message>
    <message>
        <source>First lines of the buffer</source>
        <translation>Premières lignes du tampon</translation>
    </message>
    <message>
        <source>No tray on this desktop.</source>
        <translation>Pas de zone de notification ici.</translation>
    </message>
    <message>
        <source>Wayland copies need the focus.</source>
        <translation>Copies Wayland : focus requis.</translation>
    </message>
    <message>
        <source>This desktop may let Pastoro see copies made in Wayland programs only while one of its windows has the focus (some pass them on anyway); copies in X11 programs are always seen.</source>
        <translation>Ce bureau ne laisse peut-être Pastoro voir les copies faites dans les programmes Wayland que lorsqu&apos;une de ses fenêtres a le focus (certains les transmettent quand même) ; les copies des programmes X11 sont toujours vues.</translation>
    </message>
    <message>
        <source>Wayland clipboard lost: using X11.</source>
        <translation>Wayland perdu : X11 utilisé.</translation>
    </message>
    <message>
        <source>The compositor ended Pastoro&apos;s access to its clipboard. The X11 clipboard is watched now: copies in Wayland programs may reach it only while a Pastoro window has the focus.</source>
        <translation>Le compositeur a retiré à Pastoro l&apos;accès à son presse-papiers. Le presse-papiers X11 est surveillé désormais : les copies des programmes Wayland ne l&apos;atteignent peut-être que lorsqu&apos;une fenêtre de Pastoro a le focus.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Aucune imprimante configurée.</translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation>L&apos;imprimante a refusé la tâche.</translation>
    </message>
    <message>
        <source>Not printed: the printer failed.</source>
        <translation>Échec de l&apos;impression.</translation>
    </message>
    <message>
        <source>The printer did not answer.</source>
        <translation>L&apos;imprimante ne répond pas.</translation>
    </message>
    <message>
        <source>History damaged: part restored</source>
        <translation>Historique abîmé : partie rétablie</translation>
    </message>
    <message>
        <source>History can&apos;t be kept here</source>
        <translation>Historique non conservable ici</translation>
    </message>
    <message>
        <source>Newer history file left alone</source>
        <translation>Historique récent laissé intact</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the file there is left as it was.</source>
        <translation>La configuration n&apos;a pas pu être enregistrée dans %1 ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2); the file there is left as it was.</source>
        <translation>La configuration n&apos;a pas pu être enregistrée dans %1 (%2) ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The desktop&apos;s autostart entry could not be changed (%1).</source>
        <translation>L&apos;entrée de démarrage automatique du bureau n&apos;a pas pu être modifiée (%1).</translation>
    </message>
    <message>
        <source>Buffer </source>
        <translation>Tampon </translation>
    </message>
    <message>
        <source>Drag and drop to LPT</source>
        <translation>Glisser ici pour imprimer</translation>
    </message>
    <message>
        <source>Found in buffer %1</source>
        <translation>Trouvé dans le tampon %1</translation>
    </message>
    <message>
        <source>Focus to Buffer </source>
        <translation>Focus sur le tampon </translation>
    </message>
    <message>
        <source>Focus buffer</source>
        <translation>Activer le tampon</translation>
    </message>
    <message>
        <source>Cut from Buffer </source>
        <translation>Couper du tampon </translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy from Buffer </source>
        <translation>Copier du tampon </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste to  Buffer </source>
        <translation>Coller dans le tampon </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all in Buffer </source>
        <translation>Tout sélectionner : tampon </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Save Buffer </source>
        <translation>Enregistrer le tampon </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>, buffer %1</source>
        <translation>, tampon %1</translation>
    </message>
    <message>
        <source>Buffer %1</source>
        <translation>Tampon %1</translation>
    </message>
    <message>
        <source>Length of buffer %1</source>
        <translation>Longueur du tampon %1</translation>
    </message>
    <message>
        <source>Buf:</source>
        <translation>N°:</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Ext:</translation>
    </message>
    <message>
        <source>Only the beginning of this buffer is shown, read-only; the whole buffer is kept.</source>
        <translation>Seul le début de ce tampon est affiché, en lecture seule ; le tampon entier est conservé.</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <source>Clips: </source>
        <translation>Clips : </translation>
    </message>
    <message>
        <source>Pastoro: %1 clips</source>
        <translation>Pastoro : %1 clips</translation>
    </message>
    <message>
        <source>Pastoro: 1 clip</source>
        <translation>Pastoro : 1 clip</translation>
    </message>
    <message>
        <source>Show &amp;Pastoro</source>
        <translation>Afficher &amp;Pastoro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>%1 is already in use.</source>
        <translation>%1 est déjà utilisé.</translation>
    </message>
    <message>
        <source>Key that opens the pop-up history from any program:</source>
        <translation>Touche qui ouvre l&apos;historique depuis tout programme :</translation>
    </message>
    <message>
        <source>%1: not on this keyboard.</source>
        <translation>%1 absent du clavier.</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Creating Help file</source>
        <translation>Création du fichier d&apos;aide</translation>
    </message>
    <message>
        <source>You must provide a title</source>
        <translation>Un titre est nécessaire</translation>
    </message>
    <message>
        <source>Can&apos;t open help for append</source>
        <translation>Impossible d&apos;ouvrir l&apos;aide pour y ajouter</translation>
    </message>
    <message>
        <source>The help file is now written in UTF-8 throughout, so it can hold the new topic</source>
        <translation>Le fichier d&apos;aide est désormais entièrement en UTF-8, pour contenir le nouveau sujet</translation>
    </message>
    <message>
        <source>Can&apos;t open help file</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>Can&apos;t create help file</source>
        <translation>Impossible de créer le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>Can&apos;t read the file to import</source>
        <translation>Impossible de lire le fichier à importer</translation>
    </message>
    <message>
        <source>Can&apos;t start the text editor</source>
        <translation>Impossible de lancer l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Pastoro help</source>
        <translation>Aide de Pastoro</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>could not write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>no usable program directory</source>
        <translation>aucun dossier de programme utilisable</translation>
    </message>
    <message>
        <source>no usable program directory: %1</source>
        <translation>aucun dossier de programme utilisable : %1</translation>
    </message>
</context>
<context>
    <name>picker</name>
    <message>
        <source>Enter Directory Name: </source>
        <translation>Saisir le nom du dossier : </translation>
    </message>
    <message>
        <source>Enter directory path:</source>
        <translation>Chemin du dossier :</translation>
    </message>
</context>
</TS>
