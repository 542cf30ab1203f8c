<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Fastest Players</source>
        <translation>Die schnellsten Spieler</translation>
    </message>
    <message>
        <source>Place %1, name</source>
        <translation>Platz %1, Name</translation>
    </message>
    <message>
        <source>Place %1, time</source>
        <translation>Platz %1, Zeit</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The best times could not be reset: the disk is full.</source>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the best-times file is read-only.</source>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: Die Bestzeiten-Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the best-times folder is read-only.</source>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: Der Ordner der Bestzeiten ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The best times could not be reset: &quot;bestscores&quot; is not a file.</source>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: „bestscores“ ist keine Datei.</translation>
    </message>
    <message>
        <source>The best times could not be reset: &quot;bestscores&quot; links to something other than best times.</source>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: „bestscores“ verweist auf etwas anderes als Bestzeiten.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the links of &quot;bestscores&quot; go round in a circle.</source>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: Die Verweise von „bestscores“ führen im Kreis.</translation>
    </message>
    <message>
        <source>The best times could not be reset: &quot;bestscores&quot; links into a folder that does not exist.</source>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: „bestscores“ verweist in einen Ordner, den es nicht gibt.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the lock &quot;%1&quot; is not an ordinary file.</source>
        <extracomment>%1 is the lock&apos;s file name, such as &quot;bestscores.lock&quot;.</extracomment>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: Die Sperre „%1“ ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the temporary copy &quot;%1&quot; is not an ordinary file.</source>
        <extracomment>%1 is the file name of the new table before it takes the old one&apos;s place, such as &quot;bestscores.tmp&quot;.</extracomment>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: Die Kopie „%1“ ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The best times could not be reset: another game is saving. Press Reset Scores again.</source>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: Ein anderes Spiel speichert gerade. Drück noch einmal Zurücksetzen.</translation>
    </message>
    <message>
        <source>The best times could not be reset: %1.</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Die Bestzeiten wurden nicht zurückgesetzt: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a name or time of the best times where no time is kept yet.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>BlockCursor</name>
    <message>
        <source>Block</source>
        <extracomment>The nine cubes as one control, for a screen reader.</extracomment>
        <translation>Block</translation>
    </message>
    <message>
        <source>Messages</source>
        <extracomment>Where a screen reader finds what the game last said.</extracomment>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>CodeEntryWindow</name>
    <message>
        <source>Type or paste a code of 8 characters.</source>
        <translation>Tippen oder fügen Sie einen Code aus 8 Zeichen ein.</translation>
    </message>
    <message>
        <source>A code has 8 characters; this one has %1.</source>
        <extracomment>%1 is how many characters were typed, spaces and dashes left out.</extracomment>
        <translation>Ein Code hat 8 Zeichen; dieser hat %1.</translation>
    </message>
    <message>
        <source>“%1” is in no code: codes use the digits 2 to 9 and the letters A to Z but I, L and O.</source>
        <extracomment>%1 is the character typed. Codes leave out 0, O, 1, I and L, which look alike.</extracomment>
        <translation>„%1“ kommt in keinem Code vor: Codes bestehen aus den Ziffern 2 bis 9 und den Buchstaben A bis Z ohne I, L und O.</translation>
    </message>
    <message>
        <source>This is not a code: a character may be mistyped, or two swapped.</source>
        <translation>Das ist kein Code: Vielleicht ist ein Zeichen vertippt oder zwei sind vertauscht.</translation>
    </message>
    <message>
        <source>Play a Code</source>
        <translation>Code spielen</translation>
    </message>
    <message>
        <source>The code of a scramble, typed or pasted:</source>
        <translation>Der Code eines Mischens, getippt oder eingefügt:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Play Today’s</source>
        <translation>Heutigen spielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Today’s scramble: %1</source>
        <extracomment>%1 is the day&apos;s code, such as &quot;ZTCHHBJP&quot;; the day is the same for every player, by UTC.</extracomment>
        <translation>Heute gemischt: %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>DistancePlot</name>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>Distance to solved</source>
        <translation>Abstand zur Lösung</translation>
    </message>
    <message>
        <source>Being worked out.</source>
        <translation>Wird berechnet.</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>kein Zug</translation>
    </message>
    <message>
        <source>Moves to solved</source>
        <translation>Züge bis zur Lösung</translation>
    </message>
    <message>
        <source>Working out…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Näher</translation>
    </message>
    <message>
        <source>This step</source>
        <translation>Dieser Schritt</translation>
    </message>
    <message>
        <source>Moves to solved after each move: %1 at the start, %2 at the end; %3 lost.</source>
        <extracomment>%1 and %2 are numbers of moves; %3 is &quot;no move&quot;, &quot;1 move&quot; or &quot;3 moves&quot;.</extracomment>
        <translation>Züge bis zur Lösung nach jedem Zug: %1 am Anfang, %2 am Ende; %3 verloren.</translation>
    </message>
    <message>
        <source>Not closer</source>
        <translation>Nicht näher</translation>
    </message>
</context>
<context>
    <name>GameSpeech</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>No game yet</source>
        <extracomment>Asked for the block before the first New Game or Practice.</extracomment>
        <translation>Noch kein Spiel</translation>
    </message>
    <message>
        <source>New game. Return starts the shuffle.</source>
        <translation>Neues Spiel. Eingabe startet das Mischen.</translation>
    </message>
    <message>
        <source>Shuffling</source>
        <translation>Es wird gemischt</translation>
    </message>
    <message>
        <source>Shuffled. Clock running</source>
        <translation>Gemischt. Die Uhr läuft</translation>
    </message>
    <message>
        <source>Well done, %1, %2</source>
        <extracomment>%1 is the time (&quot;42 seconds&quot;), %2 the player&apos;s moves (&quot;23 moves&quot;).</extracomment>
        <translation>Gut gemacht, %1, %2</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>1 move to solved</source>
        <translation>noch 1 Zug bis zur Lösung</translation>
    </message>
    <message>
        <source>%1 moves to solved</source>
        <translation>noch %1 Züge bis zur Lösung</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <extracomment>%1 is the move (&quot;row 1 up&quot;), %2 how many remain (&quot;4 moves to solved&quot;).</extracomment>
        <translation>Als Nächstes: %1, %2</translation>
    </message>
    <message>
        <source>Practice has no clock</source>
        <translation>Beim Üben läuft keine Uhr</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Marks on</source>
        <translation>Symbole an</translation>
    </message>
    <message>
        <source>Marks off</source>
        <translation>Symbole aus</translation>
    </message>
    <message>
        <source>Paused. P goes on</source>
        <translation>Pause. P spielt weiter</translation>
    </message>
    <message>
        <source>Clock running</source>
        <translation>Die Uhr läuft</translation>
    </message>
</context>
<context>
    <name>HelpCorner</name>
    <message>
        <source>Read me</source>
        <translation>Lies mich</translation>
    </message>
</context>
<context>
    <name>KeysShow</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>KeysSlide</name>
    <message>
        <source>Click</source>
        <extracomment>On the box the viewer clicks for the next part of the slide.</extracomment>
        <translation>Klicken</translation>
    </message>
    <message>
        <source>Turn the whole block</source>
        <translation>Den ganzen Block drehen</translation>
    </message>
    <message>
        <source>Turn all three rows the same way, or all three columns the same way: the whole block turns as one, and a solved block stays solved.</source>
        <translation>Dreh alle drei Reihen oder alle drei Spalten in dieselbe Richtung: Der ganze Block dreht sich als Einheit, und ein gelöster Block bleibt gelöst.</translation>
    </message>
    <message>
        <source>Set one cube right</source>
        <translation>Einen Würfel richtig stellen</translation>
    </message>
    <message>
        <source>Turn a row, then a column, then the row back, then the column back. Only the cube where that row and column cross has changed: the way to set one cube right without disturbing the others.</source>
        <translation>Dreh eine Reihe, dann eine Spalte, dann die Reihe zurück, dann die Spalte zurück. Nur der Würfel, wo sich beide kreuzen, hat sich verändert: So stellst du einen Würfel richtig, ohne die anderen zu stören.</translation>
    </message>
    <message>
        <source>Play from the keyboard</source>
        <translation>Mit der Tastatur spielen</translation>
    </message>
    <message>
        <source>%1 %2 %3 turn rows 1-3 up, %4 %5 %6 turn them down; %7 %8 %9 turn columns 1-3 left, %10 %11 %12 turn them right. In practice, H shows the next move of a shortest solution, Shift+H plays it through, Ctrl+Z undoes a turn and Ctrl+Y redoes it. Ctrl+N New Game, Ctrl+P Practice, Ctrl+S Start, P Pause, Ctrl+M Mute, Ctrl+Q Quit, Ctrl+H Statistics, Ctrl+K Play a code, Ctrl+D Daily scramble, F1 Read me (Escape or F1 closes it); in the small windows Return is OK and Escape closes.</source>
        <extracomment>%1 to %12 are the turn keys as the player&apos;s keyboard labels them (Q W E, A S D, 1 2 3, Z X C on a US keyboard); the other key names are the characters the keys type; the button names are the buttons&apos; captions.</extracomment>
        <translation>%1 %2 %3 drehen die Reihen 1–3 nach oben, %4 %5 %6 nach unten; %7 %8 %9 drehen die Spalten 1–3 nach links, %10 %11 %12 nach rechts. Beim Üben zeigt H den nächsten Zug einer kürzesten Lösung, Umschalt+H spielt sie ganz durch, Strg+Z nimmt einen Zug zurück und Strg+Y wiederholt ihn. Strg+N Neue Partie, Strg+P Üben, Strg+S Start, P Pause, Strg+M Ton aus, Strg+Q Beenden, Strg+H Statistik, Strg+K Code spielen, Strg+D Tagesmischung, F1 Lies mich (Esc oder F1 schließt es); in den kleinen Fenstern ist Eingabe OK und Esc schließt.</translation>
    </message>
    <message>
        <source>Marks on the faces</source>
        <translation>Symbole auf den Seiten</translation>
    </message>
    <message>
        <source>M shows or hides a mark on every face, one shape for each colour.</source>
        <translation>M zeigt oder verbirgt die Symbole: eine Form für jede Farbe.</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>For a player who cannot see the block: what the keys say through a screen reader.</extracomment>
        <translation>Nach Gehör spielen</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go between the block and the buttons; Space or Return presses a button. On the block, Return or Space starts a game while Start shows; the arrow keys move a cursor from cube to cube, and I or Return shows the six faces of its cube. B says the whole block, T the time. A screen reader such as Orca speaks all this, every turn and hint, and the marks and the sound going on and off.</source>
        <extracomment>&quot;The block&quot; is the keyboard focus over the nine cubes; Start is the button&apos;s caption.</extracomment>
        <translation>Tab und Umschalt+Tab wechseln zwischen dem Block und den Knöpfen; Leertaste oder Eingabe drückt einen Knopf. Auf dem Block startet Eingabe oder Leertaste das Spiel, solange Start zu sehen ist; die Pfeiltasten führen einen Cursor von Würfel zu Würfel, und I oder Eingabe zeigt die sechs Seiten seines Würfels. B sagt den ganzen Block an, T die Zeit. Ein Bildschirmleser wie Orca spricht all das, jeden Zug, jeden Tipp und das Ein- und Ausschalten von Symbolen und Ton.</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Well done</source>
        <translation>Gut gemacht</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>1 move to solved</source>
        <translation>Noch 1 Zug bis zur Lösung</translation>
    </message>
    <message>
        <source>%1 moves to solved</source>
        <translation>Noch %1 Züge bis zur Lösung</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The sounds are off; the button switches them on again.</extracomment>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>Switches the sounds off; it then reads &quot;Sound&quot;.</extracomment>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Shuffle progress</source>
        <translation>Fortschritt des Mischens</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Beside the clock.</extracomment>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Turning the block freely, with no shuffle, clock or score.</extracomment>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the shuffle that begins a game.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Read me</source>
        <extracomment>Opens the read-me text.</extracomment>
        <translation>Lies mich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the hidden block while the clock stands.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>1 move, shortest %1</source>
        <extracomment>After a solve: the player&apos;s moves, then those of a shortest solution of the block.</extracomment>
        <translation>1 Zug, kürzeste Lösung %1</translation>
    </message>
    <message>
        <source>%1 moves, shortest %2</source>
        <translation>%1 Züge, kürzeste Lösung %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>In practice after a hint: the moves made, then those left to solved.</extracomment>
        <translation>%1, noch %2</translation>
    </message>
    <message>
        <source>Scramble %1</source>
        <extracomment>%1 is the scramble&apos;s code, such as &quot;26BQ524G&quot;.</extracomment>
        <translation>Mischung %1</translation>
    </message>
    <message>
        <source>Retry of scramble %1</source>
        <translation>Neuer Versuch mit Mischung %1</translation>
    </message>
    <message>
        <source>Daily scramble %1</source>
        <translation>Mischung des Tages %1</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>You have one of the fastest times. Please record your name.
</source>
        <translation>Eine der schnellsten Zeiten! Trag bitte deinen Namen ein.
</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your time could not be saved: the disk is full.</source>
        <translation>Deine Zeit wurde nicht gespeichert: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the best-times file is read-only.</source>
        <translation>Deine Zeit wurde nicht gespeichert: Die Bestzeiten-Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the best-times folder is read-only.</source>
        <translation>Deine Zeit wurde nicht gespeichert: Der Ordner der Bestzeiten ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Your time could not be saved: &quot;bestscores&quot; is not a file.</source>
        <translation>Deine Zeit wurde nicht gespeichert: „bestscores“ ist keine Datei.</translation>
    </message>
    <message>
        <source>Your time could not be saved: another game is saving. Press OK again.</source>
        <translation>Deine Zeit wurde nicht gespeichert: Ein anderes Spiel speichert gerade. Drück noch einmal OK.</translation>
    </message>
    <message>
        <source>Your time could not be saved: %1.</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Deine Zeit wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Your time could not be saved: &quot;bestscores&quot; links to something other than best times.</source>
        <translation>Deine Zeit wurde nicht gespeichert: „bestscores“ verweist auf etwas anderes als Bestzeiten.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the links of &quot;bestscores&quot; go round in a circle.</source>
        <translation>Deine Zeit wurde nicht gespeichert: Die Verweise von „bestscores“ führen im Kreis.</translation>
    </message>
    <message>
        <source>Your time could not be saved: &quot;bestscores&quot; links into a folder that does not exist.</source>
        <translation>Deine Zeit wurde nicht gespeichert: „bestscores“ verweist in einen Ordner, den es nicht gibt.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the lock &quot;%1&quot; is not an ordinary file.</source>
        <extracomment>%1 is the lock&apos;s file name, such as &quot;bestscores.lock&quot;.</extracomment>
        <translation>Deine Zeit wurde nicht gespeichert: Die Sperre „%1“ ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the temporary copy &quot;%1&quot; is not an ordinary file.</source>
        <extracomment>%1 is the file name of the new table before it takes the old one&apos;s place, such as &quot;bestscores.tmp&quot;.</extracomment>
        <translation>Deine Zeit wurde nicht gespeichert: Die Kopie „%1“ ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>ReadMe</name>
    <message>
        <source>Games component</source>
        <translation>Die Bestandteile des Spiels</translation>
    </message>
    <message>
        <source>Cubes block: it is located at the middle of the 
screen; it consists of 9 cubes arranged in 3 rows and 3 
columns. If you click on the front face of any cube, you 
can see the colors of the 6 faces of this cube illustrated at 
the upper lift side of the screen.</source>
        <translation>Würfelblock: Er steht in der Mitte des
Bildschirms und besteht aus 9 Würfeln in
3 Reihen und 3 Spalten. Wenn du auf die
Vorderseite eines Würfels klickst, siehst du oben
links auf dem Bildschirm die Farben aller 6 Seiten
dieses Würfels.</translation>
    </message>
    <message>
        <source>New game button: it is located at the lower 
right part of the screen. When you click on this button a 
new game starts. If you are already playing a game, this 
game will be terminated and a new one will start. For the 
first minute the cube rows and columns will rotate 
randomly to reach the position from which you will start 
playing. During this period all buttons are disabled.  </source>
        <translation>Schaltfläche „Neue Partie“: Sie liegt unten rechts
auf dem Bildschirm. Ein Klick darauf startet eine
neue Partie. Läuft schon eine, wird sie beendet,
und eine neue beginnt. In der ersten Minute drehen
sich die Reihen und Spalten zufällig, bis die Stellung
erreicht ist, von der aus du spielst. Solange sind
alle Schaltflächen gesperrt.</translation>
    </message>
    <message>
        <source> Practice button: It is located at the lower right 
part of the screen. When click on this button the practice 
mode starts. It helps you being quickly familiarized with 
the cube colors and positions.</source>
        <translation>Schaltfläche „Üben“: Sie liegt unten rechts
auf dem Bildschirm. Ein Klick darauf startet das
Üben. So lernst du schnell die Farben und
Stellungen der Würfel kennen.</translation>
    </message>
    <message>
        <source>Quit button: It is located at the lower right part 
of the screen. When you click on this button the game 
quits.</source>
        <translation>Schaltfläche „Beenden“: Sie liegt unten
rechts auf dem Bildschirm. Ein Klick darauf
beendet das Spiel.</translation>
    </message>
    <message>
        <source>Arrow buttons: You have twelve arrow buttons. 
Six of them are at the right of the cubes block and the 
other six are under the cubes block. When you click on 
one of these buttons, the relevant cube column or row 
rotates in the direction of the arrow.</source>
        <translation>Pfeile: Es gibt zwölf Pfeile. Sechs davon stehen
rechts neben dem Würfelblock, die anderen sechs
darunter. Wenn du auf einen davon klickst, dreht
sich die betreffende Reihe oder Spalte in
Pfeilrichtung.</translation>
    </message>
    <message>
        <source>Timer: It is in the upper middle of the screen.</source>
        <translation>Uhr: Sie steht oben in der Mitte des Bildschirms.</translation>
    </message>
    <message>
        <source> Help button: It is in the lower left of the 
screen. When you click on this button it disappears and 
the following two buttons appear in the same part of the 
screen.</source>
        <translation>Schaltfläche „Hilfe“: Sie liegt unten links
auf dem Bildschirm. Ein Klick darauf lässt sie
verschwinden, und an ihrer Stelle erscheinen die
beiden folgenden Schaltflächen.</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>limit reached</source>
        <translation>Zeitgrenze erreicht</translation>
    </message>
    <message>
        <source>shortest %1</source>
        <translation>kürzeste %1</translation>
    </message>
    <message>
        <source>Speed %1×</source>
        <extracomment>The pace the game is played back at: 1, 2 or 4 times as fast as it was played.</extracomment>
        <translation>Tempo %1×</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Wieder ansehen</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Shows the block one move earlier.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>Shows the block one move later.</extracomment>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Stops the playback where it stands.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Gelöst.</translation>
    </message>
    <message>
        <source>1 move to solved.</source>
        <translation>Noch 1 Zug bis zur Lösung.</translation>
    </message>
    <message>
        <source>%1 moves to solved.</source>
        <translation>Noch %1 Züge bis zur Lösung.</translation>
    </message>
    <message>
        <source>solved</source>
        <extracomment>After a step&apos;s move: how many moves a shortest solution needs from there.</extracomment>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>%1 to solved</source>
        <translation>noch %1 bis zur Lösung</translation>
    </message>
    <message>
        <source>Shuffled block</source>
        <extracomment>Step 0: the block before the game&apos;s first move.</extracomment>
        <translation>Gemischter Block</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Zug %1 von %2: %3</translation>
    </message>
    <message>
        <source>Shuffled block.</source>
        <translation>Gemischter Block.</translation>
    </message>
    <message>
        <source>Move %1 of %2.</source>
        <translation>Zug %1 von %2.</translation>
    </message>
</context>
<context>
    <name>SolvePlot</name>
    <message>
        <source>Times of the games</source>
        <translation>Zeiten der Partien</translation>
    </message>
    <message>
        <source>No games are recorded yet.</source>
        <translation>Noch sind keine Partien aufgezeichnet.</translation>
    </message>
    <message>
        <source>The times of all %1 games in the order they were played, with the mean of 12 as a line; the table below lists each game.</source>
        <translation>Die Zeiten aller %1 Partien in der Reihenfolge, in der sie gespielt wurden, mit dem Mittel aus 12 als Linie; die Tabelle darunter führt jede Partie auf.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Partien</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Mean of 12</source>
        <translation>Mittel aus 12</translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation>Grenze erreicht</translation>
    </message>
    <message>
        <source>Game %1: limit reached at %2 seconds, %3 moves</source>
        <translation>Partie %1: Grenze bei %2 Sekunden erreicht, %3 Züge</translation>
    </message>
    <message>
        <source>Game %1: %2 seconds, %3 moves, shortest %4</source>
        <translation>Partie %1: %2 Sekunden, %3 Züge, kürzeste %4</translation>
    </message>
    <message>
        <source>Game %1: %2 seconds, %3 moves</source>
        <translation>Partie %1: %2 Sekunden, %3 Züge</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Row %1 up</source>
        <translation>Reihe %1 nach oben</translation>
    </message>
    <message>
        <source>Row %1 down</source>
        <translation>Reihe %1 nach unten</translation>
    </message>
    <message>
        <source>Column %1 left</source>
        <translation>Spalte %1 nach links</translation>
    </message>
    <message>
        <source>Column %1 right</source>
        <translation>Spalte %1 nach rechts</translation>
    </message>
    <message>
        <source>Cube in row %1, column %2</source>
        <translation>Würfel in Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>Top right edge of the block</source>
        <translation>Obere rechte Kante des Blocks</translation>
    </message>
    <message>
        <source>Right side of the block</source>
        <translation>Rechte Seite des Blocks</translation>
    </message>
    <message>
        <source>Top of the block</source>
        <translation>Oberseite des Blocks</translation>
    </message>
    <message>
        <source>front %1, top %2, right %3</source>
        <extracomment>A screen reader&apos;s description of a cube; %1, %2, %3 are colour words.</extracomment>
        <translation>vorne %1, oben %2, rechts %3</translation>
    </message>
    <message>
        <source>front %1, top %2</source>
        <translation>vorne %1, oben %2</translation>
    </message>
    <message>
        <source>front %1, right %2</source>
        <translation>vorne %1, rechts %2</translation>
    </message>
    <message>
        <source>front %1</source>
        <translation>vorne %1</translation>
    </message>
    <message>
        <source>Inspected cube</source>
        <translation>Betrachteter Würfel</translation>
    </message>
    <message>
        <source>Top face of the inspected cube</source>
        <translation>Oberseite des betrachteten Würfels</translation>
    </message>
    <message>
        <source>Top and right faces of the inspected cube</source>
        <translation>Ober- und rechte Seite des betrachteten Würfels</translation>
    </message>
    <message>
        <source>Right face of the inspected cube</source>
        <translation>Rechte Seite des betrachteten Würfels</translation>
    </message>
    <message>
        <source>Left face of the inspected cube</source>
        <translation>Linke Seite des betrachteten Würfels</translation>
    </message>
    <message>
        <source>Bottom face of the inspected cube</source>
        <translation>Unterseite des betrachteten Würfels</translation>
    </message>
    <message>
        <source>Back face of the inspected cube</source>
        <translation>Rückseite des betrachteten Würfels</translation>
    </message>
    <message>
        <source>front %1, back %2, top %3, bottom %4, left %5, right %6</source>
        <extracomment>%1 to %6 are colour words.</extracomment>
        <translation>vorne %1, hinten %2, oben %3, unten %4, links %5, rechts %6</translation>
    </message>
    <message>
        <source>top %1, right %2</source>
        <translation>oben %1, rechts %2</translation>
    </message>
    <message>
        <source>row %1 up</source>
        <translation>Reihe %1 nach oben</translation>
    </message>
    <message>
        <source>row %1 down</source>
        <translation>Reihe %1 nach unten</translation>
    </message>
    <message>
        <source>column %1 left</source>
        <translation>Spalte %1 nach links</translation>
    </message>
    <message>
        <source>column %1 right</source>
        <translation>Spalte %1 nach rechts</translation>
    </message>
    <message>
        <source>Front %1, %2, %3; top %4, %5, %6; right %7.</source>
        <extracomment>What a turned row now shows; %1 to %7 are colour words.</extracomment>
        <translation>Vorne %1, %2, %3; oben %4, %5, %6; rechts %7.</translation>
    </message>
    <message>
        <source>Front %1, %2, %3; right %4.</source>
        <translation>Vorne %1, %2, %3; rechts %4.</translation>
    </message>
    <message>
        <source>Front %1, %2, %3; top %4.</source>
        <translation>Vorne %1, %2, %3; oben %4.</translation>
    </message>
    <message>
        <source>Front %1, %2, %3; top %4; right %5, %6, %7.</source>
        <extracomment>What a turned column now shows; %1 to %7 are colour words.</extracomment>
        <translation>Vorne %1, %2, %3; oben %4; rechts %5, %6, %7.</translation>
    </message>
    <message>
        <source>Fronts: row 1 %1, %2, %3; row 2 %4, %5, %6; row 3 %7, %8, %9.</source>
        <extracomment>The whole block for a screen reader; %1 to %9 are colour words, row by row.</extracomment>
        <translation>Vorderseiten: Reihe 1 %1, %2, %3; Reihe 2 %4, %5, %6; Reihe 3 %7, %8, %9.</translation>
    </message>
    <message>
        <source>Tops: %1, %2, %3.</source>
        <translation>Oberseiten: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Right sides: %1, %2, %3.</source>
        <translation>Rechte Seiten: %1, %2, %3.</translation>
    </message>
</context>
<context>
    <name>SpokenColour</name>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>helltürkis</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>fewer than %1 games</source>
        <translation>weniger als %1 Partien</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>DNF, did not finish</source>
        <translation>DNF, nicht beendet</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>The history cannot be kept: the folder %1 cannot be made (%2).</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Der Verlauf kann nicht geführt werden: Der Ordner %1 lässt sich nicht anlegen (%2).</translation>
    </message>
    <message>
        <source>%1 is not a Tessaro history; it is left as it is, and games are not recorded.</source>
        <translation>%1 ist kein Tessaro-Verlauf; die Datei bleibt, wie sie ist, und Partien werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The history was written by a newer Tessaro; it is left as it is, and games are not recorded.</source>
        <translation>Der Verlauf stammt von einem neueren Tessaro; er bleibt, wie er ist, und Partien werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The history was damaged; it is kept as %1, and a new one was begun.</source>
        <extracomment>%1 is the name the damaged file was given, such as &quot;history-damaged-20261214-150405.sqlite&quot;.</extracomment>
        <translation>Der Verlauf war beschädigt; er ist als %1 aufbewahrt, und ein neuer wurde begonnen.</translation>
    </message>
    <message>
        <source>The history %1 is read-only; games are not recorded.</source>
        <translation>Der Verlauf %1 ist schreibgeschützt; Partien werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The history is in use by another program; the last game will be recorded with the next.</source>
        <translation>Der Verlauf wird von einem anderen Programm benutzt; die letzte Partie wird mit der nächsten aufgezeichnet.</translation>
    </message>
    <message>
        <source>The disk is full; the last game will be recorded with the next when there is room.</source>
        <translation>Der Datenträger ist voll; die letzte Partie wird mit der nächsten aufgezeichnet, sobald Platz ist.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: %2.</source>
        <extracomment>%1 is the history&apos;s file, %2 the database&apos;s own words.</extracomment>
        <translation>Der Verlauf %1 kann nicht benutzt werden: %2.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Mean of 5</source>
        <translation>Mittel aus 5</translation>
    </message>
    <message>
        <source>Mean of 12</source>
        <translation>Mittel aus 12</translation>
    </message>
    <message>
        <source>Mean of all</source>
        <translation>Mittel aller</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Closest to shortest</source>
        <translation>Am nächsten an der kürzesten</translation>
    </message>
    <message>
        <source>Mean moves</source>
        <translation>Mittlere Züge</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Kürzeste</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>limit reached</source>
        <translation>Grenze erreicht</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Als CSV exportieren …</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 solved of %2</source>
        <translation>%1 gelöst von %2</translation>
    </message>
    <message>
        <source>%1 moves, shortest %2</source>
        <translation>%1 Züge, kürzeste %2</translation>
    </message>
    <message>
        <source>marks</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>Geschrieben nach %1.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <extracomment>%1 is the file chosen, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Der Verlauf konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>This game cannot be watched again: its shuffle was not kept whole.</source>
        <translation>Dieses Spiel lässt sich nicht wieder ansehen: Sein Mischen ist nicht vollständig erhalten.</translation>
    </message>
    <message>
        <source>This game cannot be watched again: its shuffle is not the one its code gives.</source>
        <translation>Dieses Spiel lässt sich nicht wieder ansehen: Sein Mischen ist nicht das, das sein Code ergibt.</translation>
    </message>
    <message>
        <source>This game cannot be watched again: its moves do not solve the block.</source>
        <translation>Dieses Spiel lässt sich nicht wieder ansehen: Seine Züge lösen den Block nicht.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Wieder ansehen</translation>
    </message>
    <message>
        <source>Play a Code…</source>
        <translation>Code spielen…</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>neuer Versuch</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>Tagesmischung</translation>
    </message>
</context>
<context>
    <name>WelcomeSlide</name>
    <message>
        <source>How to play:</source>
        <translation>Spielanleitung:</translation>
    </message>
    <message>
        <source>In this game you will find 9 cubes arranged in 3 columns
and 3 rows, each cube has 6 colors in its faces. Your task is to turn
the cubes until the 9 cubes have the same color in the same face. The
difficulty is that you can’t turn any cube individually, but you have
to turn a complete row or a complete column.</source>
        <extracomment>The slide&apos;s paragraph after &quot;How to play:&quot;, in five lines no longer than these; the slide has room for no more.</extracomment>
        <translation>In diesem Spiel findest du 9 Würfel in 3 Spalten
und 3 Reihen; jeder Würfel hat 6 Farben auf seinen Seiten. Deine Aufgabe
ist es, die Würfel so zu drehen, dass alle 9 auf derselben Seite dieselbe
Farbe zeigen. Die Schwierigkeit: Du kannst keinen Würfel einzeln drehen,
sondern musst immer eine ganze Reihe oder eine ganze Spalte drehen.</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Press to continue</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
