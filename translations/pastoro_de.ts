<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Autostart</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>CalPickForm</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Days of the week</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Special Days</source>
        <translation>&amp;Besondere Tage</translation>
    </message>
    <message>
        <source>Lunar Phases</source>
        <translation>Mondphasen</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbru&amp;ch</translation>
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
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Stay on top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
</context>
<context>
    <name>CalculatorForm</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einf.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>En&amp;de</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>En&amp;tf.</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>Sp&amp;ur</translation>
    </message>
    <message>
        <source>Value list</source>
        <translation>Werteliste</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Notiz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sich.</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mathe</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Whole part</source>
        <translation>Ganzzahliger Teil</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Stay on top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source> Drag n drop Calculator</source>
        <translation> Rechner mit Ziehen und Ablegen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>ClipboardChoice</name>
    <message>
        <source>no Wayland clipboard (%1); using the X11 one</source>
        <translation>keine Wayland-Zwischenablage (%1); die von X11 wird verwendet</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>pastoro takes no arguments besides its options; &apos;%1&apos; is extra</source>
        <translation>pastoro nimmt außer seinen Optionen keine Argumente; „%1“ ist zu viel</translation>
    </message>
    <message>
        <source>%1 takes one buffer number; &apos;%2&apos; is extra</source>
        <translation>%1 nimmt eine Puffernummer; „%2“ ist zu viel</translation>
    </message>
    <message>
        <source>%1 takes no buffer number; &apos;%2&apos; is extra</source>
        <translation>%1 nimmt keine Puffernummer; „%2“ ist zu viel</translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation>bitte nur einen Befehl auf einmal</translation>
    </message>
    <message>
        <source>--home needs a directory</source>
        <translation>--home braucht einen Ordner</translation>
    </message>
    <message>
        <source>--clipboard takes auto, wayland or x11</source>
        <translation>--clipboard nimmt auto, wayland oder x11</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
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
        <translation>Aufruf: pastoro [--home DIR] [--clipboard auto|wayland|x11] [--minimized]
        pastoro [--home DIR] --list | --read N | --copy N | --show | --quit |
                             --popup | --paste N
Sammelt jeden Text, der in die Zwischenablage kopiert wird, solange das Fenster
minimiert ist.

  --home DIR   Einstellungen, Hilfedatei und gespeicherte Puffer im Ordner DIR
               halten (Vorgabe: der Ordner des Programms, oder der Datenordner
               des Benutzers, wenn jener nicht beschreibbar ist)
  --clipboard auto|wayland|x11
               welche Zwischenablage beobachtet wird: auf einem Wayland-
               Desktop, der sie anbietet, die des Compositors (auto wählt
               sie), sonst die von X11
  --minimized  minimiert starten (wie der Autostart-Eintrag)
  --version    die Version ausgeben und enden
  --help       diesen Text ausgeben und enden
  --           Ende der Optionen

Befehle an die Kopie, die für den Programmordner schon läuft:
  --list       jeden Puffer 0 bis 17 ausgeben: Nummer, Tab, Länge in Zeichen,
               Tab, seine erste Zeile (höchstens 60 Zeichen)
  --read N     Puffer N genau so ausgeben, wie er gehalten wird
  --copy N     Puffer N in die Zwischenablage legen
  --show       das Hauptfenster wiederherstellen und nach vorn holen
  --quit       die Einstellungen speichern und enden, wie Datei &gt; Beenden
  --popup      den Verlauf am Mauszeiger öffnen (auf eine Taste legen)
  --paste N    Puffer N nach 0 verschieben, in die Zwischenablage legen und
               in das aktive Programm einfügen
Rückgabewerte: 0 erledigt; 1 für den Ordner läuft keine Kopie (oder sie konnte
es nicht tun, oder die Ausgabe konnte nicht geschrieben werden); 2 falscher
Aufruf; 3 N ist keine Puffernummer; 4 die Kopie startet noch (eine ihrer
Meldungen beim Start wartet auf Antwort).
</translation>
    </message>
    <message>
        <source>Try &apos;pastoro --help&apos;.</source>
        <translation>Mehr mit „pastoro --help“.</translation>
    </message>
    <message>
        <source>%1 needs a buffer number (0 to %2)</source>
        <translation>%1 braucht eine Puffernummer (0 bis %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a buffer number (0 to %2)</source>
        <translation>„%1“ ist keine Puffernummer (0 bis %2)</translation>
    </message>
</context>
<context>
    <name>DayNamesForm</name>
    <message>
        <source>Special Days</source>
        <translation>Besondere Tage</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Special days</source>
        <translation>Besondere Tage</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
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
        <translation>kein Bildschirm für die Fenster: weder DISPLAY (ein X-Server) noch WAYLAND_DISPLAY (ein Wayland-Compositor) ist gesetzt</translation>
    </message>
    <message>
        <source>no display to open the windows on: neither DISPLAY (an X server) nor WAYLAND_DISPLAY (a Wayland compositor) is set for the platform &apos;%1&apos;</source>
        <translation>kein Bildschirm für die Fenster: weder DISPLAY (ein X-Server) noch WAYLAND_DISPLAY (ein Wayland-Compositor) ist für die Plattform „%1“ gesetzt</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>quota exceeded</source>
        <translation>Kontingent überschritten</translation>
    </message>
    <message>
        <source>folder missing</source>
        <translation>Ordner fehlt</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>eine Verknüpfung</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>Datei zu groß</translation>
    </message>
</context>
<context>
    <name>HelpForm</name>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Titel des Themas</translation>
    </message>
    <message>
        <source>Topic text</source>
        <translation>Text des Themas</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Themen</translation>
    </message>
    <message>
        <source>&amp;Exit help</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>New topic</source>
        <translation>Neues Thema</translation>
    </message>
    <message>
        <source>Search Topics</source>
        <translation>Themen suchen</translation>
    </message>
    <message>
        <source>List of topics:</source>
        <translation>Liste der Themen:</translation>
    </message>
    <message>
        <source>List of topics</source>
        <translation>Liste der Themen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Edit screen</source>
        <translation>Bearbeitungsansicht</translation>
    </message>
    <message>
        <source>Yea ole programmer edit screen.</source>
        <translation>Die gute alte Bearbeitungsansicht.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Help editor</source>
        <translation>Hilfe-Editor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>OK Fine</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Buf:</source>
        <translation>Puf:</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Aussch.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfüg.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Buffer view</source>
        <translation>Pufferansicht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save buffer</source>
        <translation>Puffer &amp;speichern</translation>
    </message>
    <message>
        <source>P&amp;rint buffer</source>
        <translation>Puffer &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Ring bell on new clip</source>
        <translation>Si&amp;gnalton bei neuem Clip</translation>
    </message>
    <message>
        <source>&amp;annotate Date and Time</source>
        <translation>&amp;Datum und Uhrzeit vermerken</translation>
    </message>
    <message>
        <source>M&amp;inimize on startup</source>
        <translation>Beim Start m&amp;inimieren</translation>
    </message>
    <message>
        <source>&amp;Keep history</source>
        <translation>Verlauf &amp;behalten</translation>
    </message>
    <message>
        <source>Sh&amp;ow in tray</source>
        <translation>Im Infobereich &amp;zeigen</translation>
    </message>
    <message>
        <source>Capture &amp;selection</source>
        <translation>&amp;Auswahl erfassen</translation>
    </message>
    <message>
        <source>&amp;Paste after choosing</source>
        <translation>Nach der Wahl &amp;einfügen</translation>
    </message>
    <message>
        <source>Start &amp;with the desktop</source>
        <translation>Mit der Arbeitsfläche &amp;starten</translation>
    </message>
    <message>
        <source>Calen&amp;dar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <source>S&amp;tay on top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Pop-&amp;up key...</source>
        <translation>&amp;Taste für das Pop-up...</translation>
    </message>
</context>
<context>
    <name>PickerForm</name>
    <message>
        <source>File pattern</source>
        <translation>Dateimuster</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <translation>Or&amp;dner</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbru&amp;ch</translation>
    </message>
    <message>
        <source>MkDir</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Chosen directories</source>
        <translation>Gewählte Ordner</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>Open the pop-up history</source>
        <translation>Den Pop-up-Verlauf öffnen</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>%1 is not a buffer number (0 to %2)</source>
        <translation>%1 ist keine Puffernummer (0 bis %2)</translation>
    </message>
    <message>
        <source>the copy running for %1 is another user&apos;s</source>
        <translation>die für %1 laufende Kopie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the copy running for %1 could not put buffer %2 on the clipboard</source>
        <translation>die für %1 laufende Kopie konnte Puffer %2 nicht in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>buffer %1 holds no text; the clipboard is left as it was</source>
        <translation>Puffer %1 enthält keinen Text; die Zwischenablage bleibt, wie sie war</translation>
    </message>
    <message>
        <source>the copy running for %1 is busy with other commands; try again</source>
        <translation>die für %1 laufende Kopie ist mit anderen Befehlen beschäftigt; bitte erneut versuchen</translation>
    </message>
    <message>
        <source>the copy for %1 is still starting (it may be showing a message); try again once its window is up</source>
        <translation>die Kopie für %1 startet noch (vielleicht zeigt sie eine Meldung); bitte erneut versuchen, sobald ihr Fenster offen ist</translation>
    </message>
    <message>
        <source>the copy running for %1 is of another version; quit it and start it again</source>
        <translation>die für %1 laufende Kopie ist eine andere Version; beenden Sie sie und starten Sie sie neu</translation>
    </message>
    <message>
        <source>no copy of Pastoro is running for %1</source>
        <translation>für %1 läuft keine Kopie von Pastoro</translation>
    </message>
    <message>
        <source>cannot reach the copy running for %1: %2</source>
        <translation>die für %1 laufende Kopie ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>the copy running for %1 did not answer</source>
        <translation>die für %1 laufende Kopie hat nicht geantwortet</translation>
    </message>
    <message>
        <source>could not write the text out</source>
        <translation>der Text konnte nicht ausgegeben werden</translation>
    </message>
    <message>
        <source>the reply of the copy running for %1 broke off</source>
        <translation>die Antwort der für %1 laufenden Kopie brach ab</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>no private folder for the command line&apos;s socket; commands such as --read will not reach this copy</source>
        <translation>kein privater Ordner für den Socket der Befehlszeile; Befehle wie --read erreichen diese Kopie nicht</translation>
    </message>
    <message>
        <source>commands such as --read will not reach this copy: %1: %2</source>
        <translation>Befehle wie --read erreichen diese Kopie nicht: %1: %2</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>You may only run one copy of </source>
        <translation>Es darf nur eine Kopie laufen von </translation>
    </message>
    <message>
        <source>The setup program must be executed first, and you may not setup into the same directory!</source>
        <translation>Zuerst muss das Einrichtungsprogramm laufen, und es darf nicht in denselben Ordner einrichten!</translation>
    </message>
    <message>
        <source>The settings file can&apos;t be read or created in this folder. Pastoro starts with default settings, and changes to them will not be saved.</source>
        <translation>Die Einstellungsdatei kann in diesem Ordner weder gelesen noch angelegt werden. Pastoro startet mit den Standardeinstellungen; Änderungen daran werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file can&apos;t be read or created in this folder (%1). Pastoro starts with default settings, and changes to them will not be saved.</source>
        <translation>Die Einstellungsdatei kann in diesem Ordner weder gelesen noch angelegt werden (%1). Pastoro startet mit den Standardeinstellungen; Änderungen daran werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Division durch null nicht möglich</translation>
    </message>
    <message>
        <source>Enter Note: </source>
        <translation>Notiz eingeben: </translation>
    </message>
    <message>
        <source>Enter path name or default to printer: </source>
        <translation>Pfad eingeben oder leer lassen für den Drucker: </translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
</context>
<context>
    <name>calendar</name>
    <message>
        <source>Calendar Date Selection</source>
        <translation>Datum im Kalender wählen</translation>
    </message>
    <message>
        <source>Day of the year:</source>
        <translation>Tag des Jahres:</translation>
    </message>
    <message>
        <source>Days left in year:</source>
        <translation>Resttage im Jahr:</translation>
    </message>
    <message>
        <source>Days until Christmas:</source>
        <translation>Tage bis Weihnachten:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>This is a Leap Year.</source>
        <translation>Dies ist ein Schaltjahr.</translation>
    </message>
    <message>
        <source>Lunar Phases</source>
        <translation>Mondphasen</translation>
    </message>
    <message>
        <source>New Moon:</source>
        <translation>Neumond:</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation>Erstes Viertel:</translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Vollmond:</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation>Letztes Viertel:</translation>
    </message>
</context>
<context>
    <name>clip</name>
    <message>
        <source> Chars.</source>
        <translation> Zeichen</translation>
    </message>
    <message>
        <source>Not the active buffer!</source>
        <translation>Nicht der aktive Puffer!</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Kein Text ausgewählt.</translation>
    </message>
    <message>
        <source>No text to delete.</source>
        <translation>Kein Text zum Löschen.</translation>
    </message>
    <message>
        <source>Nothing to paste!</source>
        <translation>Nichts zum Einfügen!</translation>
    </message>
    <message>
        <source>Not to same buffer!</source>
        <translation>Nicht in denselben Puffer!</translation>
    </message>
    <message>
        <source>Too large to change here.</source>
        <translation>Zu groß zum Ändern hier.</translation>
    </message>
    <message>
        <source>This file already exists enter new filename: </source>
        <translation>Diese Datei gibt es schon, neuen Dateinamen eingeben: </translation>
    </message>
    <message>
        <source>written to </source>
        <translation>gespeichert in </translation>
    </message>
    <message>
        <source>No text selected</source>
        <translation>Kein Text ausgewählt</translation>
    </message>
    <message>
        <source>File over 1 MiB: not opened.</source>
        <translation>Datei über 1 MiB: nicht geöffnet.</translation>
    </message>
    <message>
        <source>Line too long: not opened.</source>
        <translation>Zeile zu lang: nicht geöffnet.</translation>
    </message>
    <message>
        <source>Find text:</source>
        <translation>Text suchen:</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Nicht gefunden.</translation>
    </message>
    <message>
        <source>Found past the part shown.</source>
        <translation>Gefunden hinter dem Gezeigten.</translation>
    </message>
    <message>
        <source>Copy over 512 MiB: not captured.</source>
        <translation>Kopie über 512 MiB: nicht erfasst.</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Pastoro: choose a clip</source>
        <translation>Pastoro: Clip wählen</translation>
    </message>
    <message>
        <source>Type to filter, 0-9 to choose</source>
        <translation>Tippen zum Filtern, 0-9 zum Wählen</translation>
    </message>
    <message>
        <source>Buffers</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>First lines of the buffer</source>
        <translation>Erste Zeilen des Puffers</translation>
    </message>
    <message>
        <source>No tray on this desktop.</source>
        <translation>Kein Infobereich vorhanden.</translation>
    </message>
    <message>
        <source>Wayland copies need the focus.</source>
        <translation>Wayland-Kopien nur mit Fokus.</translation>
    </message>
    <message>
        <source>This desktop may let Pastoro see copies made in Wayland programs only while one of its windows has the focus (some pass them on anyway); copies in X11 programs are always seen.</source>
        <translation>Diese Arbeitsumgebung zeigt Pastoro Kopien aus Wayland-Programmen womöglich nur, solange eines seiner Fenster den Fokus hat (manche geben sie trotzdem weiter); Kopien aus X11-Programmen sieht es immer.</translation>
    </message>
    <message>
        <source>Wayland clipboard lost: using X11.</source>
        <translation>Wayland-Ablage weg: nutze X11.</translation>
    </message>
    <message>
        <source>The compositor ended Pastoro&apos;s access to its clipboard. The X11 clipboard is watched now: copies in Wayland programs may reach it only while a Pastoro window has the focus.</source>
        <translation>Der Compositor hat Pastoro den Zugriff auf seine Zwischenablage entzogen. Jetzt wird die X11-Zwischenablage beobachtet: Kopien aus Wayland-Programmen erreichen sie womöglich nur, solange ein Pastoro-Fenster den Fokus hat.</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation>Drucker lehnt den Auftrag ab.</translation>
    </message>
    <message>
        <source>Not printed: the printer failed.</source>
        <translation>Nicht gedruckt: Druckerfehler.</translation>
    </message>
    <message>
        <source>The printer did not answer.</source>
        <translation>Der Drucker antwortet nicht.</translation>
    </message>
    <message>
        <source>History damaged: part restored</source>
        <translation>Verlauf beschädigt: teils gerettet</translation>
    </message>
    <message>
        <source>History can&apos;t be kept here</source>
        <translation>Verlauf hier nicht speicherbar</translation>
    </message>
    <message>
        <source>Newer history file left alone</source>
        <translation>Neuerer Verlauf nicht angetastet</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the file there is left as it was.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden; die Datei dort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2); the file there is left as it was.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden (%2); die Datei dort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The desktop&apos;s autostart entry could not be changed (%1).</source>
        <translation>Der Autostart-Eintrag der Arbeitsumgebung konnte nicht geändert werden (%1).</translation>
    </message>
    <message>
        <source>Buffer </source>
        <translation>Puffer </translation>
    </message>
    <message>
        <source>Drag and drop to LPT</source>
        <translation>Hierher ziehen zum Drucken</translation>
    </message>
    <message>
        <source>Found in buffer %1</source>
        <translation>Gefunden in Puffer %1</translation>
    </message>
    <message>
        <source>Focus to Buffer </source>
        <translation>Fokus auf Puffer </translation>
    </message>
    <message>
        <source>Focus buffer</source>
        <translation>Puffer fokussieren</translation>
    </message>
    <message>
        <source>Cut from Buffer </source>
        <translation>Ausschneiden aus Puffer </translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy from Buffer </source>
        <translation>Kopieren aus Puffer </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste to  Buffer </source>
        <translation>Einfügen in Puffer </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all in Buffer </source>
        <translation>Alles auswählen in Puffer </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Save Buffer </source>
        <translation>Speichern von Puffer </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>, buffer %1</source>
        <translation>, Puffer %1</translation>
    </message>
    <message>
        <source>Buffer %1</source>
        <translation>Puffer %1</translation>
    </message>
    <message>
        <source>Length of buffer %1</source>
        <translation>Länge von Puffer %1</translation>
    </message>
    <message>
        <source>Buf:</source>
        <translation>Puf:</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Teil:</translation>
    </message>
    <message>
        <source>Only the beginning of this buffer is shown, read-only; the whole buffer is kept.</source>
        <translation>Nur der Anfang dieses Puffers wird gezeigt, schreibgeschützt; der ganze Puffer bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>Clips: </source>
        <translation>Clips: </translation>
    </message>
    <message>
        <source>Pastoro: %1 clips</source>
        <translation>Pastoro: %1 Clips</translation>
    </message>
    <message>
        <source>Pastoro: 1 clip</source>
        <translation>Pastoro: 1 Clip</translation>
    </message>
    <message>
        <source>Show &amp;Pastoro</source>
        <translation>&amp;Pastoro zeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>%1 is already in use.</source>
        <translation>%1 ist schon belegt.</translation>
    </message>
    <message>
        <source>Key that opens the pop-up history from any program:</source>
        <translation>Taste, die den Pop-up-Verlauf in jedem Programm öffnet:</translation>
    </message>
    <message>
        <source>%1: not on this keyboard.</source>
        <translation>%1 fehlt auf der Tastatur.</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Creating Help file</source>
        <translation>Hilfedatei wird angelegt</translation>
    </message>
    <message>
        <source>You must provide a title</source>
        <translation>Bitte einen Titel angeben</translation>
    </message>
    <message>
        <source>Can&apos;t open help for append</source>
        <translation>Hilfedatei kann nicht zum Anhängen geöffnet werden</translation>
    </message>
    <message>
        <source>The help file is now written in UTF-8 throughout, so it can hold the new topic</source>
        <translation>Die Hilfedatei ist jetzt ganz in UTF-8 geschrieben, damit sie das neue Thema aufnehmen kann</translation>
    </message>
    <message>
        <source>Can&apos;t open help file</source>
        <translation>Hilfedatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can&apos;t create help file</source>
        <translation>Hilfedatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t read the file to import</source>
        <translation>Die zu importierende Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Can&apos;t start the text editor</source>
        <translation>Der Texteditor kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Pastoro help</source>
        <translation>Pastoro-Hilfe</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>could not write the output: %1</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>no usable program directory</source>
        <translation>kein nutzbarer Programmordner</translation>
    </message>
    <message>
        <source>no usable program directory: %1</source>
        <translation>kein nutzbarer Programmordner: %1</translation>
    </message>
</context>
<context>
    <name>picker</name>
    <message>
        <source>Enter Directory Name: </source>
        <translation>Ordnernamen eingeben: </translation>
    </message>
    <message>
        <source>Enter directory path:</source>
        <translation>Ordnerpfad eingeben:</translation>
    </message>
</context>
</TS>
