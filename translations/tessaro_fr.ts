<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BestTimesWindow</name>
    <message>
        <source>Best Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Fastest Players</source>
        <translation>Joueurs les plus rapides</translation>
    </message>
    <message>
        <source>Place %1, name</source>
        <translation>Rang %1, nom</translation>
    </message>
    <message>
        <source>Place %1, time</source>
        <translation>Rang %1, temps</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>The best times could not be reset: the disk is full.</source>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the best-times file is read-only.</source>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: le fichier des records est en lecture seule.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the best-times folder is read-only.</source>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: le dossier des records est en lecture seule.</translation>
    </message>
    <message>
        <source>The best times could not be reset: &quot;bestscores&quot; is not a file.</source>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: «&#xa0;bestscores&#xa0;» n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The best times could not be reset: &quot;bestscores&quot; links to something other than best times.</source>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: «&#xa0;bestscores&#xa0;» pointe vers autre chose que des records.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the links of &quot;bestscores&quot; go round in a circle.</source>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: les liens de «&#xa0;bestscores&#xa0;» tournent en rond.</translation>
    </message>
    <message>
        <source>The best times could not be reset: &quot;bestscores&quot; links into a folder that does not exist.</source>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: «&#xa0;bestscores&#xa0;» pointe vers un dossier qui n’existe pas.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the lock &quot;%1&quot; is not an ordinary file.</source>
        <extracomment>%1 is the lock&apos;s file name, such as &quot;bestscores.lock&quot;.</extracomment>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: le verrou «&#xa0;%1&#xa0;» n’est pas un fichier normal.</translation>
    </message>
    <message>
        <source>The best times could not be reset: the temporary copy &quot;%1&quot; is not an ordinary file.</source>
        <extracomment>%1 is the file name of the new table before it takes the old one&apos;s place, such as &quot;bestscores.tmp&quot;.</extracomment>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: la copie «&#xa0;%1&#xa0;» n’est pas un fichier normal.</translation>
    </message>
    <message>
        <source>The best times could not be reset: another game is saving. Press Reset Scores again.</source>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: une autre partie enregistre. Appuyez de nouveau sur Réinitialiser.</translation>
    </message>
    <message>
        <source>The best times could not be reset: %1.</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Les meilleurs temps n’ont pas été réinitialisés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says for a name or time of the best times where no time is kept yet.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>BlockCursor</name>
    <message>
        <source>Block</source>
        <extracomment>The nine cubes as one control, for a screen reader.</extracomment>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Messages</source>
        <extracomment>Where a screen reader finds what the game last said.</extracomment>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>CodeEntryWindow</name>
    <message>
        <source>Type or paste a code of 8 characters.</source>
        <translation>Tapez ou collez un code de 8 caractères.</translation>
    </message>
    <message>
        <source>A code has 8 characters; this one has %1.</source>
        <extracomment>%1 is how many characters were typed, spaces and dashes left out.</extracomment>
        <translation>Un code a 8 caractères&#xa0;; celui-ci en a %1.</translation>
    </message>
    <message>
        <source>“%1” is in no code: codes use the digits 2 to 9 and the letters A to Z but I, L and O.</source>
        <extracomment>%1 is the character typed. Codes leave out 0, O, 1, I and L, which look alike.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne figure dans aucun code&#xa0;: les codes emploient les chiffres 2 à 9 et les lettres A à Z sauf I, L et O.</translation>
    </message>
    <message>
        <source>This is not a code: a character may be mistyped, or two swapped.</source>
        <translation>Ce n’est pas un code&#xa0;: un caractère est peut-être mal tapé, ou deux sont inversés.</translation>
    </message>
    <message>
        <source>Play a Code</source>
        <translation>Jouer un code</translation>
    </message>
    <message>
        <source>The code of a scramble, typed or pasted:</source>
        <translation>Le code d’un mélange, tapé ou collé&#xa0;:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play Today’s</source>
        <translation>Jouer celui du jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Today’s scramble: %1</source>
        <extracomment>%1 is the day&apos;s code, such as &quot;ZTCHHBJP&quot;; the day is the same for every player, by UTC.</extracomment>
        <translation>Mélange du jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>DistancePlot</name>
    <message>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>Distance to solved</source>
        <translation>Distance à la solution</translation>
    </message>
    <message>
        <source>Being worked out.</source>
        <translation>En cours de calcul.</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>aucun coup</translation>
    </message>
    <message>
        <source>Moves to solved</source>
        <translation>Coups jusqu’à la solution</translation>
    </message>
    <message>
        <source>Working out…</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>Closer</source>
        <translation>Plus près</translation>
    </message>
    <message>
        <source>This step</source>
        <translation>Cette étape</translation>
    </message>
    <message>
        <source>Moves to solved after each move: %1 at the start, %2 at the end; %3 lost.</source>
        <extracomment>%1 and %2 are numbers of moves; %3 is &quot;no move&quot;, &quot;1 move&quot; or &quot;3 moves&quot;.</extracomment>
        <translation>Coups jusqu’à la solution après chaque coup&#xa0;: %1 au début, %2 à la fin&#xa0;; perdus&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Not closer</source>
        <translation>Pas plus près</translation>
    </message>
</context>
<context>
    <name>GameSpeech</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>No game yet</source>
        <extracomment>Asked for the block before the first New Game or Practice.</extracomment>
        <translation>Pas encore de partie</translation>
    </message>
    <message>
        <source>New game. Return starts the shuffle.</source>
        <translation>Nouvelle partie. Entrée lance le mélange.</translation>
    </message>
    <message>
        <source>Shuffling</source>
        <translation>Mélange en cours</translation>
    </message>
    <message>
        <source>Shuffled. Clock running</source>
        <translation>Mélangé. Le chronomètre tourne</translation>
    </message>
    <message>
        <source>Well done, %1, %2</source>
        <extracomment>%1 is the time (&quot;42 seconds&quot;), %2 the player&apos;s moves (&quot;23 moves&quot;).</extracomment>
        <translation>Bravo, %1, %2</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>1 move to solved</source>
        <translation>encore 1 coup avant la solution</translation>
    </message>
    <message>
        <source>%1 moves to solved</source>
        <translation>encore %1 coups avant la solution</translation>
    </message>
    <message>
        <source>Next: %1, %2</source>
        <extracomment>%1 is the move (&quot;row 1 up&quot;), %2 how many remain (&quot;4 moves to solved&quot;).</extracomment>
        <translation>Ensuite&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Practice has no clock</source>
        <translation>Pas de chronomètre en exercice</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Marks on</source>
        <translation>Symboles affichés</translation>
    </message>
    <message>
        <source>Marks off</source>
        <translation>Symboles masqués</translation>
    </message>
    <message>
        <source>Paused. P goes on</source>
        <translation>Pause. P reprend</translation>
    </message>
    <message>
        <source>Clock running</source>
        <translation>Le chronomètre tourne</translation>
    </message>
</context>
<context>
    <name>HelpCorner</name>
    <message>
        <source>Read me</source>
        <translation>Lisez-moi</translation>
    </message>
</context>
<context>
    <name>KeysShow</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>KeysSlide</name>
    <message>
        <source>Click</source>
        <extracomment>On the box the viewer clicks for the next part of the slide.</extracomment>
        <translation>Cliquez</translation>
    </message>
    <message>
        <source>Turn the whole block</source>
        <translation>Tourner tout le bloc</translation>
    </message>
    <message>
        <source>Turn all three rows the same way, or all three columns the same way: the whole block turns as one, and a solved block stays solved.</source>
        <translation>Tournez les trois lignes, ou les trois colonnes, dans le même sens&#xa0;: tout le bloc tourne d’un seul tenant, et un bloc résolu reste résolu.</translation>
    </message>
    <message>
        <source>Set one cube right</source>
        <translation>Remettre un seul cube en place</translation>
    </message>
    <message>
        <source>Turn a row, then a column, then the row back, then the column back. Only the cube where that row and column cross has changed: the way to set one cube right without disturbing the others.</source>
        <translation>Tournez une ligne, puis une colonne, puis la ligne en arrière, puis la colonne en arrière. Seul le cube à leur croisement a changé&#xa0;: c’est ainsi qu’on remet un cube en place sans déranger les autres.</translation>
    </message>
    <message>
        <source>Play from the keyboard</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <source>%1 %2 %3 turn rows 1-3 up, %4 %5 %6 turn them down; %7 %8 %9 turn columns 1-3 left, %10 %11 %12 turn them right. In practice, H shows the next move of a shortest solution, Shift+H plays it through, Ctrl+Z undoes a turn and Ctrl+Y redoes it. Ctrl+N New Game, Ctrl+P Practice, Ctrl+S Start, P Pause, Ctrl+M Mute, Ctrl+Q Quit, Ctrl+H Statistics, Ctrl+K Play a code, Ctrl+D Daily scramble, F1 Read me (Escape or F1 closes it); in the small windows Return is OK and Escape closes.</source>
        <extracomment>%1 to %12 are the turn keys as the player&apos;s keyboard labels them (Q W E, A S D, 1 2 3, Z X C on a US keyboard); the other key names are the characters the keys type; the button names are the buttons&apos; captions.</extracomment>
        <translation>%1 %2 %3 tournent les lignes 1 à 3 vers le haut, %4 %5 %6 vers le bas&#xa0;; %7 %8 %9 tournent les colonnes 1 à 3 vers la gauche, %10 %11 %12 vers la droite. En exercice, H montre le prochain coup d’une solution la plus courte, Maj+H la joue jusqu’au bout, Ctrl+Z annule un coup et Ctrl+Y le refait. Ctrl+N Jouer, Ctrl+P Exercice, Ctrl+S Lancer, P Pause, Ctrl+M Sourdine, Ctrl+Q Quitter, Ctrl+H Statistiques, Ctrl+K Jouer un code, Ctrl+D Mélange du jour, F1 Lisez-moi (Échap ou F1 le ferme)&#xa0;; dans les petites fenêtres, Entrée vaut OK et Échap ferme.</translation>
    </message>
    <message>
        <source>Marks on the faces</source>
        <translation>Symboles sur les faces</translation>
    </message>
    <message>
        <source>M shows or hides a mark on every face, one shape for each colour.</source>
        <translation>M affiche ou masque les symboles&#xa0;: une forme par couleur.</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>For a player who cannot see the block: what the keys say through a screen reader.</extracomment>
        <translation>Jouer à l’oreille</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab go between the block and the buttons; Space or Return presses a button. On the block, Return or Space starts a game while Start shows; the arrow keys move a cursor from cube to cube, and I or Return shows the six faces of its cube. B says the whole block, T the time. A screen reader such as Orca speaks all this, every turn and hint, and the marks and the sound going on and off.</source>
        <extracomment>&quot;The block&quot; is the keyboard focus over the nine cubes; Start is the button&apos;s caption.</extracomment>
        <translation>Tab et Maj+Tab passent du bloc aux boutons et retour&#xa0;; Espace ou Entrée appuie sur un bouton. Sur le bloc, Entrée ou Espace lance la partie tant que Lancer est affiché&#xa0;; les flèches déplacent un curseur de cube en cube, et I ou Entrée montre les six faces de son cube. B annonce tout le bloc, T le temps. Un lecteur d’écran comme Orca dit tout cela, chaque coup, chaque indice, et l’activation ou l’arrêt des symboles et du son.</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Well done</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>1 move to solved</source>
        <translation>Encore 1 coup jusqu’à la solution</translation>
    </message>
    <message>
        <source>%1 moves to solved</source>
        <translation>Encore %1 coups jusqu’à la solution</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The sounds are off; the button switches them on again.</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Mute</source>
        <extracomment>Switches the sounds off; it then reads &quot;Sound&quot;.</extracomment>
        <translation>Sourdine</translation>
    </message>
    <message>
        <source>Shuffle progress</source>
        <translation>Progression du mélange</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Beside the clock.</extracomment>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Turning the block freely, with no shuffle, clock or score.</extracomment>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the shuffle that begins a game.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Read me</source>
        <extracomment>Opens the read-me text.</extracomment>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the hidden block while the clock stands.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>1 move, shortest %1</source>
        <extracomment>After a solve: the player&apos;s moves, then those of a shortest solution of the block.</extracomment>
        <translation>1 coup, minimum %1</translation>
    </message>
    <message>
        <source>%1 moves, shortest %2</source>
        <translation>%1 coups, minimum %2</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <extracomment>In practice after a hint: the moves made, then those left to solved.</extracomment>
        <translation>%1, encore %2</translation>
    </message>
    <message>
        <source>Scramble %1</source>
        <extracomment>%1 is the scramble&apos;s code, such as &quot;26BQ524G&quot;.</extracomment>
        <translation>Mélange %1</translation>
    </message>
    <message>
        <source>Retry of scramble %1</source>
        <translation>Nouvel essai du mélange %1</translation>
    </message>
    <message>
        <source>Daily scramble %1</source>
        <translation>Mélange du jour %1</translation>
    </message>
</context>
<context>
    <name>NameEntryWindow</name>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>You have one of the fastest times. Please record your name.
</source>
        <translation>Vous avez l’un des meilleurs temps. Inscrivez votre nom.
</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your time could not be saved: the disk is full.</source>
        <translation>Votre temps n’a pas été enregistré&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the best-times file is read-only.</source>
        <translation>Votre temps n’a pas été enregistré&#xa0;: le fichier des records est en lecture seule.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the best-times folder is read-only.</source>
        <translation>Votre temps n’a pas été enregistré&#xa0;: le dossier des records est en lecture seule.</translation>
    </message>
    <message>
        <source>Your time could not be saved: &quot;bestscores&quot; is not a file.</source>
        <translation>Votre temps n’a pas été enregistré&#xa0;: «&#xa0;bestscores&#xa0;» n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Your time could not be saved: another game is saving. Press OK again.</source>
        <translation>Votre temps n’a pas été enregistré&#xa0;: une autre partie enregistre. Appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>Your time could not be saved: %1.</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Votre temps n’a pas été enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your time could not be saved: &quot;bestscores&quot; links to something other than best times.</source>
        <translation>Votre temps n’a pas été enregistré&#xa0;: «&#xa0;bestscores&#xa0;» pointe vers autre chose que des records.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the links of &quot;bestscores&quot; go round in a circle.</source>
        <translation>Votre temps n’a pas été enregistré&#xa0;: les liens de «&#xa0;bestscores&#xa0;» tournent en rond.</translation>
    </message>
    <message>
        <source>Your time could not be saved: &quot;bestscores&quot; links into a folder that does not exist.</source>
        <translation>Votre temps n’a pas été enregistré&#xa0;: «&#xa0;bestscores&#xa0;» pointe vers un dossier qui n’existe pas.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the lock &quot;%1&quot; is not an ordinary file.</source>
        <extracomment>%1 is the lock&apos;s file name, such as &quot;bestscores.lock&quot;.</extracomment>
        <translation>Votre temps n’a pas été enregistré&#xa0;: le verrou «&#xa0;%1&#xa0;» n’est pas un fichier normal.</translation>
    </message>
    <message>
        <source>Your time could not be saved: the temporary copy &quot;%1&quot; is not an ordinary file.</source>
        <extracomment>%1 is the file name of the new table before it takes the old one&apos;s place, such as &quot;bestscores.tmp&quot;.</extracomment>
        <translation>Votre temps n’a pas été enregistré&#xa0;: la copie «&#xa0;%1&#xa0;» n’est pas un fichier normal.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>ReadMe</name>
    <message>
        <source>Games component</source>
        <translation>Les éléments du jeu</translation>
    </message>
    <message>
        <source>Cubes block: it is located at the middle of the 
screen; it consists of 9 cubes arranged in 3 rows and 3 
columns. If you click on the front face of any cube, you 
can see the colors of the 6 faces of this cube illustrated at 
the upper lift side of the screen.</source>
        <translation>Bloc de cubes&#xa0;: il se trouve au milieu de l’écran&#xa0;;
il se compose de 9 cubes disposés en 3 lignes et
3 colonnes. Si vous cliquez sur la face avant d’un
cube, vous voyez les couleurs de ses 6 faces
illustrées en haut à gauche de l’écran.</translation>
    </message>
    <message>
        <source>New game button: it is located at the lower 
right part of the screen. When you click on this button a 
new game starts. If you are already playing a game, this 
game will be terminated and a new one will start. For the 
first minute the cube rows and columns will rotate 
randomly to reach the position from which you will start 
playing. During this period all buttons are disabled.  </source>
        <translation>Bouton Jouer&#xa0;: il se trouve en bas à
droite de l’écran. Un clic sur ce bouton lance une
nouvelle partie. Si une partie est déjà en cours,
elle est abandonnée et une nouvelle commence.
Pendant la première minute, les lignes et les
colonnes de cubes tournent au hasard jusqu’à la
position de départ de votre partie. Pendant ce
temps, tous les boutons sont désactivés.</translation>
    </message>
    <message>
        <source> Practice button: It is located at the lower right 
part of the screen. When click on this button the practice 
mode starts. It helps you being quickly familiarized with 
the cube colors and positions.</source>
        <translation>Bouton Exercice&#xa0;: il se trouve en bas à droite de
l’écran. Un clic sur ce bouton lance le mode exercice.
Il vous aide à vous familiariser rapidement avec les
couleurs et les positions des cubes.</translation>
    </message>
    <message>
        <source>Quit button: It is located at the lower right part 
of the screen. When you click on this button the game 
quits.</source>
        <translation>Bouton Quitter&#xa0;: il se trouve en bas à droite de
l’écran. Un clic sur ce bouton quitte le jeu.</translation>
    </message>
    <message>
        <source>Arrow buttons: You have twelve arrow buttons. 
Six of them are at the right of the cubes block and the 
other six are under the cubes block. When you click on 
one of these buttons, the relevant cube column or row 
rotates in the direction of the arrow.</source>
        <translation>Boutons fléchés&#xa0;: il y a douze boutons fléchés.
Six d’entre eux sont à droite du bloc de cubes et
les six autres sous le bloc. Quand vous cliquez sur
l’un de ces boutons, la ligne ou la colonne
correspondante tourne dans le sens de la flèche.</translation>
    </message>
    <message>
        <source>Timer: It is in the upper middle of the screen.</source>
        <translation>Chronomètre&#xa0;: il se trouve en haut au milieu de
l’écran.</translation>
    </message>
    <message>
        <source> Help button: It is in the lower left of the 
screen. When you click on this button it disappears and 
the following two buttons appear in the same part of the 
screen.</source>
        <translation>Bouton Aide&#xa0;: il se trouve en bas à gauche de
l’écran. Un clic sur ce bouton le fait disparaître,
et les deux boutons suivants apparaissent au même
endroit de l’écran.</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>limit reached</source>
        <translation>limite atteinte</translation>
    </message>
    <message>
        <source>shortest %1</source>
        <translation>plus courte %1</translation>
    </message>
    <message>
        <source>Speed %1×</source>
        <extracomment>The pace the game is played back at: 1, 2 or 4 times as fast as it was played.</extracomment>
        <translation>Vitesse %1×</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Shows the block one move earlier.</extracomment>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>Shows the block one move later.</extracomment>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Stops the playback where it stands.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Résolu.</translation>
    </message>
    <message>
        <source>1 move to solved.</source>
        <translation>Encore 1 coup jusqu’à la solution.</translation>
    </message>
    <message>
        <source>%1 moves to solved.</source>
        <translation>Encore %1 coups jusqu’à la solution.</translation>
    </message>
    <message>
        <source>solved</source>
        <extracomment>After a step&apos;s move: how many moves a shortest solution needs from there.</extracomment>
        <translation>résolu</translation>
    </message>
    <message>
        <source>%1 to solved</source>
        <translation>encore %1 jusqu’à la solution</translation>
    </message>
    <message>
        <source>Shuffled block</source>
        <extracomment>Step 0: the block before the game&apos;s first move.</extracomment>
        <translation>Bloc mélangé</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <translation>Coup %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Shuffled block.</source>
        <translation>Bloc mélangé.</translation>
    </message>
    <message>
        <source>Move %1 of %2.</source>
        <translation>Coup %1 sur %2.</translation>
    </message>
</context>
<context>
    <name>SolvePlot</name>
    <message>
        <source>Times of the games</source>
        <translation>Temps des parties</translation>
    </message>
    <message>
        <source>No games are recorded yet.</source>
        <translation>Aucune partie n’est encore enregistrée.</translation>
    </message>
    <message>
        <source>The times of all %1 games in the order they were played, with the mean of 12 as a line; the table below lists each game.</source>
        <translation>Les temps des %1 parties dans l’ordre où elles ont été jouées, avec la moyenne sur 12 en ligne&#xa0;; le tableau en dessous donne chaque partie.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Pas encore de parties</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Mean of 12</source>
        <translation>Moyenne sur 12</translation>
    </message>
    <message>
        <source>Limit reached</source>
        <translation>Limite atteinte</translation>
    </message>
    <message>
        <source>Game %1: limit reached at %2 seconds, %3 moves</source>
        <translation>Partie %1&#xa0;: limite atteinte à %2 secondes, %3 coups</translation>
    </message>
    <message>
        <source>Game %1: %2 seconds, %3 moves, shortest %4</source>
        <translation>Partie %1&#xa0;: %2 secondes, %3 coups, le plus court %4</translation>
    </message>
    <message>
        <source>Game %1: %2 seconds, %3 moves</source>
        <translation>Partie %1&#xa0;: %2 secondes, %3 coups</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Row %1 up</source>
        <translation>Ligne %1 vers le haut</translation>
    </message>
    <message>
        <source>Row %1 down</source>
        <translation>Ligne %1 vers le bas</translation>
    </message>
    <message>
        <source>Column %1 left</source>
        <translation>Colonne %1 vers la gauche</translation>
    </message>
    <message>
        <source>Column %1 right</source>
        <translation>Colonne %1 vers la droite</translation>
    </message>
    <message>
        <source>Cube in row %1, column %2</source>
        <translation>Cube en ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Top right edge of the block</source>
        <translation>Arête supérieure droite du bloc</translation>
    </message>
    <message>
        <source>Right side of the block</source>
        <translation>Côté droit du bloc</translation>
    </message>
    <message>
        <source>Top of the block</source>
        <translation>Dessus du bloc</translation>
    </message>
    <message>
        <source>front %1, top %2, right %3</source>
        <extracomment>A screen reader&apos;s description of a cube; %1, %2, %3 are colour words.</extracomment>
        <translation>avant %1, dessus %2, droite %3</translation>
    </message>
    <message>
        <source>front %1, top %2</source>
        <translation>avant %1, dessus %2</translation>
    </message>
    <message>
        <source>front %1, right %2</source>
        <translation>avant %1, droite %2</translation>
    </message>
    <message>
        <source>front %1</source>
        <translation>avant %1</translation>
    </message>
    <message>
        <source>Inspected cube</source>
        <translation>Cube examiné</translation>
    </message>
    <message>
        <source>Top face of the inspected cube</source>
        <translation>Face du dessus du cube examiné</translation>
    </message>
    <message>
        <source>Top and right faces of the inspected cube</source>
        <translation>Faces du dessus et de droite du cube examiné</translation>
    </message>
    <message>
        <source>Right face of the inspected cube</source>
        <translation>Face de droite du cube examiné</translation>
    </message>
    <message>
        <source>Left face of the inspected cube</source>
        <translation>Face de gauche du cube examiné</translation>
    </message>
    <message>
        <source>Bottom face of the inspected cube</source>
        <translation>Face du dessous du cube examiné</translation>
    </message>
    <message>
        <source>Back face of the inspected cube</source>
        <translation>Face arrière du cube examiné</translation>
    </message>
    <message>
        <source>front %1, back %2, top %3, bottom %4, left %5, right %6</source>
        <extracomment>%1 to %6 are colour words.</extracomment>
        <translation>avant %1, arrière %2, dessus %3, dessous %4, gauche %5, droite %6</translation>
    </message>
    <message>
        <source>top %1, right %2</source>
        <translation>dessus %1, droite %2</translation>
    </message>
    <message>
        <source>row %1 up</source>
        <translation>ligne %1 vers le haut</translation>
    </message>
    <message>
        <source>row %1 down</source>
        <translation>ligne %1 vers le bas</translation>
    </message>
    <message>
        <source>column %1 left</source>
        <translation>colonne %1 vers la gauche</translation>
    </message>
    <message>
        <source>column %1 right</source>
        <translation>colonne %1 vers la droite</translation>
    </message>
    <message>
        <source>Front %1, %2, %3; top %4, %5, %6; right %7.</source>
        <extracomment>What a turned row now shows; %1 to %7 are colour words.</extracomment>
        <translation>Avant %1, %2, %3&#xa0;; dessus %4, %5, %6&#xa0;; droite %7.</translation>
    </message>
    <message>
        <source>Front %1, %2, %3; right %4.</source>
        <translation>Avant %1, %2, %3&#xa0;; droite %4.</translation>
    </message>
    <message>
        <source>Front %1, %2, %3; top %4.</source>
        <translation>Avant %1, %2, %3&#xa0;; dessus %4.</translation>
    </message>
    <message>
        <source>Front %1, %2, %3; top %4; right %5, %6, %7.</source>
        <extracomment>What a turned column now shows; %1 to %7 are colour words.</extracomment>
        <translation>Avant %1, %2, %3&#xa0;; dessus %4&#xa0;; droite %5, %6, %7.</translation>
    </message>
    <message>
        <source>Fronts: row 1 %1, %2, %3; row 2 %4, %5, %6; row 3 %7, %8, %9.</source>
        <extracomment>The whole block for a screen reader; %1 to %9 are colour words, row by row.</extracomment>
        <translation>Faces avant&#xa0;: ligne 1 %1, %2, %3&#xa0;; ligne 2 %4, %5, %6&#xa0;; ligne 3 %7, %8, %9.</translation>
    </message>
    <message>
        <source>Tops: %1, %2, %3.</source>
        <translation>Dessus&#xa0;: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Right sides: %1, %2, %3.</source>
        <translation>Côtés droits&#xa0;: %1, %2, %3.</translation>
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
        <translation>bleu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>fewer than %1 games</source>
        <translation>moins de %1 parties</translation>
    </message>
    <message>
        <source>DNF</source>
        <translation>DNF</translation>
    </message>
    <message>
        <source>DNF, did not finish</source>
        <translation>DNF, non terminée</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>The history cannot be kept: the folder %1 cannot be made (%2).</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>L’historique ne peut pas être tenu&#xa0;: le dossier %1 ne peut pas être créé (%2).</translation>
    </message>
    <message>
        <source>%1 is not a Tessaro history; it is left as it is, and games are not recorded.</source>
        <translation>%1 n’est pas un historique de Tessaro&#xa0;; il est laissé tel quel, et les parties ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The history was written by a newer Tessaro; it is left as it is, and games are not recorded.</source>
        <translation>L’historique a été écrit par un Tessaro plus récent&#xa0;; il est laissé tel quel, et les parties ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The history was damaged; it is kept as %1, and a new one was begun.</source>
        <extracomment>%1 is the name the damaged file was given, such as &quot;history-damaged-20261214-150405.sqlite&quot;.</extracomment>
        <translation>L’historique était endommagé&#xa0;; il est gardé sous le nom %1, et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The history %1 is read-only; games are not recorded.</source>
        <translation>L’historique %1 est en lecture seule&#xa0;; les parties ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The history is in use by another program; the last game will be recorded with the next.</source>
        <translation>L’historique est utilisé par un autre programme&#xa0;; la dernière partie sera enregistrée avec la suivante.</translation>
    </message>
    <message>
        <source>The disk is full; the last game will be recorded with the next when there is room.</source>
        <translation>Le disque est plein&#xa0;; la dernière partie sera enregistrée avec la suivante quand il y aura de la place.</translation>
    </message>
    <message>
        <source>The history %1 cannot be used: %2.</source>
        <extracomment>%1 is the history&apos;s file, %2 the database&apos;s own words.</extracomment>
        <translation>L’historique %1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Mean of 5</source>
        <translation>Moyenne sur 5</translation>
    </message>
    <message>
        <source>Mean of 12</source>
        <translation>Moyenne sur 12</translation>
    </message>
    <message>
        <source>Mean of all</source>
        <translation>Moyenne de tout</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Closest to shortest</source>
        <translation>Au plus près du plus court</translation>
    </message>
    <message>
        <source>Mean moves</source>
        <translation>Coups en moyenne</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>Le plus court</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>limit reached</source>
        <translation>limite atteinte</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 solved of %2</source>
        <translation>%1 résolues sur %2</translation>
    </message>
    <message>
        <source>%1 moves, shortest %2</source>
        <translation>%1 coups, le plus court %2</translation>
    </message>
    <message>
        <source>marks</source>
        <translation>symboles</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>Écrit dans %1.</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2.</source>
        <extracomment>%1 is the file chosen, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>L’historique n’a pas pu être écrit dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This game cannot be watched again: its shuffle was not kept whole.</source>
        <translation>Cette partie ne peut être revue&#xa0;: son mélange n’a pas été conservé en entier.</translation>
    </message>
    <message>
        <source>This game cannot be watched again: its shuffle is not the one its code gives.</source>
        <translation>Cette partie ne peut être revue&#xa0;: son mélange n’est pas celui que donne son code.</translation>
    </message>
    <message>
        <source>This game cannot be watched again: its moves do not solve the block.</source>
        <translation>Cette partie ne peut être revue&#xa0;: ses coups ne résolvent pas le bloc.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Watch Again</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Play a Code…</source>
        <translation>Jouer un code…</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>nouvel essai</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>du jour</translation>
    </message>
</context>
<context>
    <name>WelcomeSlide</name>
    <message>
        <source>How to play:</source>
        <translation>Comment jouer&#xa0;:</translation>
    </message>
    <message>
        <source>In this game you will find 9 cubes arranged in 3 columns
and 3 rows, each cube has 6 colors in its faces. Your task is to turn
the cubes until the 9 cubes have the same color in the same face. The
difficulty is that you can’t turn any cube individually, but you have
to turn a complete row or a complete column.</source>
        <extracomment>The slide&apos;s paragraph after &quot;How to play:&quot;, in five lines no longer than these; the slide has room for no more.</extracomment>
        <translation>Dans ce jeu, 9 cubes sont disposés en 3 colonnes
et 3 lignes&#xa0;; chaque cube porte 6 couleurs sur ses faces. Vous devez
tourner les cubes jusqu’à ce que les 9 cubes aient la même couleur sur
la même face. La difficulté&#xa0;: impossible de tourner un cube seul, vous
devez tourner une ligne entière ou une colonne entière.</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Press to continue</source>
        <translation>Continuer</translation>
    </message>
</context>
</TS>
