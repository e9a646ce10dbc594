<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccountDlg</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>AdaptModelDlg</name>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The model is too large or too small, Scale to the fit size?</source>
        <translation>Le modèle est trop grand ou trop petit. Le mettre à une taille adaptée ?</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>Ajouter une imprimante</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nom de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No printer of this series has that name.</source>
        <translation>Aucune imprimante de cette série ne porte ce nom.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a make of printer, then the word Series</comment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>AdvancedSupportPanel</name>
    <message>
        <source>Advanced Support Settings</source>
        <translation>Réglages avancés des supports</translation>
    </message>
    <message>
        <source>Cross Width</source>
        <translation>Largeur des croisillons</translation>
    </message>
    <message>
        <source>Cross Start Height</source>
        <translation>Hauteur de départ des croisillons</translation>
    </message>
    <message>
        <source>Overhangs Only</source>
        <translation>Surplombs uniquement</translation>
    </message>
    <message>
        <source>Guide Plate Support</source>
        <translation>Supports de plaque de guidage</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDownloadDlg</name>
    <message>
        <source>Updated</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>共</source>
        <translation>total </translation>
    </message>
    <message>
        <source>The download is complete and you can start the installation!</source>
        <translation>Le téléchargement est terminé, vous pouvez lancer l&apos;installation.</translation>
    </message>
    <message>
        <source>The download failed.</source>
        <translation>Le téléchargement a échoué.</translation>
    </message>
    <message>
        <source>During the update, the software will be closed. Please wait for a moment and the software will automatically restart. Hot update will not delete user configurations.</source>
        <translation>Le logiciel sera fermé pendant la mise à jour. Patientez un instant : il redémarrera automatiquement. La mise à jour ne supprime pas vos réglages.</translation>
    </message>
    <message>
        <source>After the download is complete, the update is automatically performed</source>
        <translation>Installer automatiquement la mise à jour après le téléchargement</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Installer et redémarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the program&apos;s name, then the word Updated</comment>
        <translation>%2 de %1</translation>
    </message>
</context>
<context>
    <name>BasicMessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>CAboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>aboutusdialog_webside</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>aboutusdialog_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>aboutusdialog_telephone</source>
        <translation>Téléphone</translation>
    </message>
</context>
<context>
    <name>Clone</name>
    <message>
        <source>Clone</source>
        <translation>Cloner</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
</context>
<context>
    <name>CloudAndWifiDlg</name>
    <message>
        <source>Print Control</source>
        <translation>Contrôle d&apos;impression</translation>
    </message>
    <message>
        <source>Printer port</source>
        <translation>Port de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>The default path for downloading models in Orvane Cloud.</source>
        <translation>Dossier par défaut des modèles téléchargés depuis Orvane Cloud.</translation>
    </message>
    <message>
        <source>Automatically log out when exiting the software</source>
        <translation>Se déconnecter automatiquement en quittant le logiciel</translation>
    </message>
</context>
<context>
    <name>CusPreferenceObject</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>CustomDialogObject</name>
    <message>
        <source>Delete selected supports?</source>
        <translation>Supprimer les supports sélectionnés ?</translation>
    </message>
</context>
<context>
    <name>DeleteSupportDlg</name>
    <message>
        <source>Delete Support?Support can&apos;t be restored</source>
        <translation>Supprimer les supports ? Ils ne pourront pas être restaurés.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Stop the print? It cannot be continued.</source>
        <translation>Arrêter l&apos;impression ? Elle ne pourra pas être reprise.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>No file has been sent yet</source>
        <translation>Aucun fichier envoyé pour l&apos;instant</translation>
    </message>
    <message>
        <source>Layer %1 of %2, %3 left</source>
        <translation>Couche %1 sur %2, reste %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>DeviceRow</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nom de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Épaisseur de couche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DownloadManagerDlg</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
</context>
<context>
    <name>EmptySceneHint</name>
    <message>
        <source>Start with a model</source>
        <translation>Commencez par un modèle</translation>
    </message>
    <message>
        <source>Drop STL files here, or open them.</source>
        <translation>Déposez des fichiers STL ici ou ouvrez-les.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Rien pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Open Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Open Recent Projects</source>
        <translation>Projets récents</translation>
    </message>
    <message>
        <source>Save STL</source>
        <translation>Enregistrer en STL</translation>
    </message>
    <message>
        <source>Merge Export</source>
        <translation>Exporter en un seul fichier</translation>
    </message>
    <message>
        <source>Respective Exports</source>
        <translation>Exporter séparément</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>Formes de base</translation>
    </message>
</context>
<context>
    <name>FlowButtons</name>
    <message>
        <source>Parameters have been changed. Do you want to save?</source>
        <translation>Les paramètres ont été modifiés. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Send to Printer</source>
        <translation>Envoyer à l&apos;imprimante</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Exporter en local</translation>
    </message>
    <message>
        <source>One piece print</source>
        <translation>Impression en un clic</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>No file manager could be started. The folder is:</source>
        <translation>Aucun gestionnaire de fichiers n’a pu être lancé. Le dossier est :</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Online Feedback</source>
        <translation>Commentaires en ligne</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>HoneycombPanel</name>
    <message>
        <source>Honeycomb</source>
        <translation>Alvéoles</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Épaisseur de paroi</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Plus la valeur est haute, plus c&apos;est fin et lent.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonales</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carrées</translation>
    </message>
    <message>
        <source>Column size</source>
        <translation>Taille des colonnes</translation>
    </message>
    <message>
        <source>Column gap</source>
        <translation>Écart entre colonnes</translation>
    </message>
    <message>
        <source>Columns up to the top</source>
        <translation>Colonnes jusqu&apos;en haut</translation>
    </message>
    <message>
        <source>Column height</source>
        <translation>Hauteur des colonnes</translation>
    </message>
    <message>
        <source>Side holes</source>
        <translation>Trous latéraux</translation>
    </message>
    <message>
        <source>Hole spacing</source>
        <translation>Espacement des trous</translation>
    </message>
    <message>
        <source>Each hole is %1 mm across.</source>
        <translation>Chaque trou mesure %1 mm de diamètre.</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Fond ouvert</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Évider</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Hauteur du socle</translation>
    </message>
    <message>
        <source>Maximum Height</source>
        <translation>Hauteur maximale</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>Plus clair = plus haut</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>Plus foncé = plus haut</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InfoBox</name>
    <message>
        <source>Printer: </source>
        <translation>Imprimante : </translation>
    </message>
    <message>
        <source>Total Floors: </source>
        <translation>Couches : </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>Modèle : </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>Project: </source>
        <translation>Projet : </translation>
    </message>
</context>
<context>
    <name>JobStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LayoutPanel</name>
    <message>
        <source>Auto Layout</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Turn models to make room</source>
        <translation>Tourner les modèles pour gagner de la place</translation>
    </message>
    <message>
        <source>Arrange all</source>
        <translation>Tout disposer</translation>
    </message>
</context>
<context>
    <name>LcdUsageScale</name>
    <message>
        <source>LCD Usage time statistics</source>
        <translation>Durée d&apos;utilisation de l&apos;écran LCD</translation>
    </message>
</context>
<context>
    <name>LeftToolBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Cloner</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disposer</translation>
    </message>
</context>
<context>
    <name>LetteringPanel</name>
    <message>
        <source>Lettering</source>
        <translation>Lettrage</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>En relief</translation>
    </message>
    <message>
        <source>Sunk</source>
        <translation>En creux</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Click on a model to place the text.</source>
        <translation>Cliquez sur un modèle pour placer le texte.</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Open Local Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>The openGL version is too low,which will affect the performance of some software.Please update the graphics card driver.</source>
        <translation>La version d&apos;OpenGL est trop ancienne, certaines fonctions en pâtiront. Mettez à jour le pilote de la carte graphique.</translation>
    </message>
    <message>
        <source>The model exceeds the printing platform</source>
        <translation>Le modèle dépasse du plateau d&apos;impression</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The project has unsaved changes. Do you want to save it?</source>
        <translation>Le projet contient des modifications non enregistrées. Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>Vous disposez de la dernière version.</translation>
    </message>
    <message>
        <source>%1,%2?</source>
        <comment>a finding, then a question about it</comment>
        <translation>%1. %2 ?</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Saved Successfully</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MessageSkipBtnDlg</name>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>ModelHistoryDlg</name>
    <message>
        <source>Recent Models</source>
        <translation>Modèles récents</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Find more models</source>
        <translation>Trouver d&apos;autres modèles</translation>
    </message>
</context>
<context>
    <name>ModelLibraryPopup</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>No models yet</source>
        <translation>Aucun modèle pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Box Selection Model</source>
        <translation>Sélection par rectangle</translation>
    </message>
    <message>
        <source>Hold Left button</source>
        <translation>Maintenir le bouton gauche</translation>
    </message>
    <message>
        <source>Move Platform</source>
        <translation>Déplacer le plateau</translation>
    </message>
    <message>
        <source>Hold Middle button</source>
        <translation>Maintenir le bouton du milieu</translation>
    </message>
    <message>
        <source>Zoom in and out</source>
        <translation>Zoom avant et arrière</translation>
    </message>
    <message>
        <source>Scroll Middle button</source>
        <translation>Tourner la molette</translation>
    </message>
    <message>
        <source>Rotate Platform</source>
        <translation>Faire pivoter le plateau</translation>
    </message>
    <message>
        <source>Hold Right button</source>
        <translation>Maintenir le bouton droit</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Poser</translation>
    </message>
</context>
<context>
    <name>NewProjectMessageDlg</name>
    <message>
        <source>A new project is about to be opened. Do you want to save the existing project before opening it?</source>
        <translation>Un nouveau projet va être ouvert. Voulez-vous d&apos;abord enregistrer le projet actuel ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>NoDevices</name>
    <message>
        <source>Looking for printers on your network...</source>
        <translation>Recherche d&apos;imprimantes sur le réseau...</translation>
    </message>
    <message>
        <source>Printers of other models are hidden.</source>
        <translation>Les imprimantes d&apos;autres modèles sont masquées.</translation>
    </message>
</context>
<context>
    <name>OnePicePrint</name>
    <message>
        <source>One Pice Print</source>
        <translation>Impression en un clic</translation>
    </message>
    <message>
        <source>The slice file was not saved.</source>
        <translation>Le fichier de tranches n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>PasswordField</name>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
</context>
<context>
    <name>PathField</name>
    <message>
        <source>Please choose a file</source>
        <translation>Choisissez un dossier</translation>
    </message>
</context>
<context>
    <name>PedestalDialog</name>
    <message>
        <source>Base Configure</source>
        <translation>Configurer le socle</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Hole Location</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Open Up</source>
        <translation>Ouvert en haut</translation>
    </message>
    <message>
        <source>Open Down</source>
        <translation>Ouvert en bas</translation>
    </message>
    <message>
        <source>Executed</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Shortcut</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print Param</source>
        <translation>Paramètres d&apos;impression</translation>
    </message>
    <message>
        <source>Orvane Cloud Settings</source>
        <translation>Orvane Cloud</translation>
    </message>
</context>
<context>
    <name>PrintParamPage</name>
    <message>
        <source>Profile is latest</source>
        <translation>Les profils sont à jour</translation>
    </message>
    <message>
        <source>Profile updates success</source>
        <translation>Profils mis à jour</translation>
    </message>
    <message>
        <source>There are parameters available for update. Do you want to update them?</source>
        <translation>Des paramètres plus récents sont disponibles. Voulez-vous les mettre à jour ?</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modèle d&apos;imprimante</translation>
    </message>
    <message>
        <source>Get Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Please log in to orvane cloud</source>
        <translation>Connectez-vous à Orvane Cloud</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tout exporter</translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>Added</source>
        <translation>Ajoutée</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>screen size: </source>
        <translation>Taille de l&apos;écran : </translation>
    </message>
</context>
<context>
    <name>PrinterController</name>
    <message>
        <source>The printer &quot;%1&quot; is not known.</source>
        <translation>L&apos;imprimante « %1 » est inconnue.</translation>
    </message>
</context>
<context>
    <name>PrinterList</name>
    <message>
        <source>Devices on the network</source>
        <translation>Appareils sur le réseau</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
</context>
<context>
    <name>PrinterPanel</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Resin config exported faild</source>
        <translation>Échec de l&apos;export du profil de résine</translation>
    </message>
    <message>
        <source>Resin config exported successfully</source>
        <translation>Profil de résine exporté</translation>
    </message>
    <message>
        <source>All resin configs exported successfully</source>
        <translation>Tous les profils de résine ont été exportés</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Retirer l&apos;imprimante</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Ajouter une imprimante</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>Liste des modèles</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Create Model</source>
        <translation>Créer un modèle</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Choose All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Parameter Config</source>
        <translation>Profil de résine</translation>
    </message>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Aucun profil de résine sélectionné</translation>
    </message>
    <message>
        <source>Resin Name</source>
        <translation>Résine</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Épaisseur de couche</translation>
    </message>
    <message>
        <source>Support Name</source>
        <translation>Profil de supports</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translatorcomment>The name printed on the key cap of keyboards for this language.</translatorcomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translatorcomment>The name printed on the key cap of keyboards for this language.</translatorcomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
</context>
<context>
    <name>RepairDlg</name>
    <message>
        <source>Model Repair</source>
        <translation>Réparer le modèle</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Sommets</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Coques</translation>
    </message>
    <message>
        <source>Reversed faces</source>
        <translation>Faces inversées</translation>
    </message>
    <message>
        <source>Bad edges</source>
        <translation>Arêtes défectueuses</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Trous</translation>
    </message>
    <message>
        <source>Intersecting faces</source>
        <translation>Faces sécantes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Ajouter un socle</translation>
    </message>
    <message>
        <source>Model Repair</source>
        <translation>Réparer le modèle</translation>
    </message>
</context>
<context>
    <name>ResinParameters</name>
    <message>
        <source>Global settings</source>
        <translation>Réglages généraux</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>Rising Height</source>
        <translation>Hauteur de levée</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Vitesse de levée</translation>
    </message>
    <message>
        <source>Light-off Delay</source>
        <translation>Délai lumière éteinte</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Couches de base</translation>
    </message>
    <message>
        <source>Initial Exposure</source>
        <translation>Exposition des couches de base</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Nombre de couches de base</translation>
    </message>
    <message>
        <source>Cushion layer</source>
        <translation>Couches de transition</translation>
    </message>
    <message>
        <source>Cushion layer height</source>
        <translation>Hauteur des couches de transition</translation>
    </message>
    <message>
        <source>Cushion layer Motor Speed</source>
        <translation>Vitesse de levée des couches de transition</translation>
    </message>
    <message>
        <source>Cushion layer Turn off Delay</source>
        <translation>Délai lumière éteinte des couches de transition</translation>
    </message>
    <message>
        <source>Advance settings</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>X-axis Shrinkage Compensation</source>
        <translation>Compensation du retrait en X</translation>
    </message>
    <message>
        <source>Y-axis Shrinkage Compensation</source>
        <translation>Compensation du retrait en Y</translation>
    </message>
    <message>
        <source>Z-axis Shrinkage Compensation</source>
        <translation>Compensation du retrait en Z</translation>
    </message>
    <message>
        <source>XY-axis Contour Compensation</source>
        <translation>Compensation des contours en XY</translation>
    </message>
    <message>
        <source>Enable Z-axis Penetration Compensation</source>
        <translation>Activer la compensation de surpolymérisation en Z</translation>
    </message>
    <message>
        <source>Z-axis Penetration Compensation</source>
        <translation>Compensation de surpolymérisation en Z</translation>
    </message>
    <message>
        <source>Enable Anti-aliasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <source>Gray Value Range</source>
        <translation>Plage de niveaux de gris</translation>
    </message>
    <message>
        <source>Image Blur</source>
        <translation>Flou de l&apos;image</translation>
    </message>
    <message>
        <source>Image Blurred Pixels</source>
        <translation>Pixels de flou</translation>
    </message>
    <message>
        <source>GPU Acceleration</source>
        <translation>Accélération GPU</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>The default save path when exporting the model file</source>
        <translation>Dossier par défaut des modèles exportés</translation>
    </message>
    <message>
        <source>The default save path when exporting the slice file</source>
        <translation>Dossier par défaut des fichiers de tranches exportés</translation>
    </message>
    <message>
        <source>Export the project file to the slice folder while exporting the slices.</source>
        <translation>Exporter aussi le fichier de projet dans le dossier des tranches.</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Fit to platform</source>
        <translation>Adapter au plateau</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>SceneMenu</name>
    <message>
        <source>Choose all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modèles récents</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Vue isométrique</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
</context>
<context>
    <name>SelectParameterDlg</name>
    <message>
        <source>Param select</source>
        <translation>Choix des paramètres</translation>
    </message>
    <message>
        <source>Param name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Deletes</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Layer Thickness</source>
        <translation>Épaisseur de couche</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>More Param</source>
        <translation>Plus de paramètres</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>SelectionMenu</name>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Poser à plat</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide unselected</source>
        <translation>Masquer les autres</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
</context>
<context>
    <name>ShortcutPage</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Ctrl + Shlft + S</source>
        <translation>Ctrl + Maj + S</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modèles récents</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>Bibliothèque de modèles</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Cloner</translation>
    </message>
    <message>
        <source>Auto Layout</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Poser à plat</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Easy-to-use</source>
        <translation>Pratique</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Poser sur le plateau</translation>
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
        <source>Move selected models X positive</source>
        <translation>Déplacer la sélection vers +X</translation>
    </message>
    <message>
        <source>Move selected models X negative</source>
        <translation>Déplacer la sélection vers −X</translation>
    </message>
    <message>
        <source>Move selected models Y positive</source>
        <translation>Déplacer la sélection vers +Y</translation>
    </message>
    <message>
        <source>Move selected models Y negative</source>
        <translation>Déplacer la sélection vers −Y</translation>
    </message>
    <message>
        <source>Rotate model CW on Z-axis.</source>
        <translation>Pivoter le modèle en sens horaire autour de Z</translation>
    </message>
    <message>
        <source>Rotate model CCW on Z-axis.</source>
        <translation>Pivoter le modèle en sens antihoraire autour de Z</translation>
    </message>
    <message>
        <source>Rotate model CW on X-axis.</source>
        <translation>Pivoter le modèle en sens horaire autour de X</translation>
    </message>
    <message>
        <source>Rotate model CCW on X-axis.</source>
        <translation>Pivoter le modèle en sens antihoraire autour de X</translation>
    </message>
    <message>
        <source>Rotate model CW on Y-axis.</source>
        <translation>Pivoter le modèle en sens horaire autour de Y</translation>
    </message>
    <message>
        <source>Rotate model CCW on Y-axis.</source>
        <translation>Pivoter le modèle en sens antihoraire autour de Y</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>View ISO</source>
        <translation>Vue isométrique</translation>
    </message>
    <message>
        <source>View Top</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>View Bottom</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>View Left</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <source>View Right</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <source>View Front</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>View Back</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>2D section Upward</source>
        <translation>Coupe 2D vers le haut</translation>
    </message>
    <message>
        <source>2D section Downward</source>
        <translation>Coupe 2D vers le bas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Sélectionner tous les modèles</translation>
    </message>
    <message>
        <source>Select/Deselect Model</source>
        <translation>Sélectionner ou désélectionner un modèle</translation>
    </message>
    <message>
        <source>Ctrl + 左键</source>
        <translation>Ctrl + clic gauche</translation>
    </message>
</context>
<context>
    <name>SliceFlow</name>
    <message>
        <source>There is nothing to print on the platform.</source>
        <translation>Il n&apos;y a rien à imprimer sur le plateau.</translation>
    </message>
    <message>
        <source>Slicing could not be started.</source>
        <translation>Impossible de lancer le tranchage.</translation>
    </message>
</context>
<context>
    <name>SliceTransDlg</name>
    <message>
        <source>Printer Management</source>
        <translation>Gestion des imprimantes</translation>
    </message>
    <message>
        <source>Slice file name</source>
        <translation>Nom du fichier de tranches</translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   Adresse IP</translation>
    </message>
    <message>
        <source>Only the device of the current model is displayed</source>
        <translation>Seules les imprimantes du modèle actuel sont affichées</translation>
    </message>
    <message>
        <source>Slice files saved as</source>
        <translation>Enregistrer aussi le fichier sous</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SlicerParamCfgPage</name>
    <message>
        <source>Select Param</source>
        <translation>Choix des paramètres</translation>
    </message>
    <message>
        <source>Auto Layout....</source>
        <translation>Disposition automatique...</translation>
    </message>
    <message>
        <source>Slice....</source>
        <translation>Tranchage...</translation>
    </message>
    <message>
        <source>Select Param....</source>
        <translation>Choix des paramètres...</translation>
    </message>
    <message>
        <source>Add Support....</source>
        <translation>Ajout des supports...</translation>
    </message>
    <message>
        <source>Exporter....</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>Exporter Complete!</source>
        <translation>Exportation terminée !</translation>
    </message>
</context>
<context>
    <name>StandardModels</name>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Tore</translation>
    </message>
</context>
<context>
    <name>StateLabel</name>
    <message>
        <source>Free</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Transmission Stopped</source>
        <translation>Transfert arrêté</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Send Complete</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Mise en pause...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Impression terminée</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Device is busy</source>
        <translation>Appareil occupé</translation>
    </message>
    <message>
        <source>Transmission is busy, please try again later!</source>
        <translation>Un transfert est déjà en cours, réessayez plus tard.</translation>
    </message>
    <message>
        <source>Verificating</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnectée</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Password required</source>
        <translation>Mot de passe requis</translation>
    </message>
</context>
<context>
    <name>StatusMessage</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>StlFile</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is damaged or is not an STL file.</source>
        <translation>Le fichier est endommagé ou n&apos;est pas un fichier STL.</translation>
    </message>
    <message>
        <source>The file holds no triangles.</source>
        <translation>Le fichier ne contient aucun triangle.</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>This operation will delete the support.Do you want to continue?</source>
        <translation>Cette opération supprimera les supports. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Support config exported successfully</source>
        <translation>Profil de supports exporté</translation>
    </message>
    <message>
        <source>All support configs exported successfully</source>
        <translation>Tous les profils de supports ont été exportés</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Support Config</source>
        <translation>Profil de supports</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete current support configuration?</source>
        <translation>Supprimer le profil de supports actuel ?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>ExportAll</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Height from Platform</source>
        <translation>Hauteur au-dessus du plateau</translation>
    </message>
    <message>
        <source>Touch Tip Distance</source>
        <translation>Distance de la pointe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Add Base</source>
        <translation>Ajouter un socle</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Socle</translation>
    </message>
    <message>
        <source>Top Shape</source>
        <translation>Forme de la pointe</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Upper Diameter</source>
        <translation>Diamètre supérieur</translation>
    </message>
    <message>
        <source>Lower Diameter</source>
        <translation>Diamètre inférieur</translation>
    </message>
    <message>
        <source>Top Length</source>
        <translation>Longueur de la pointe</translation>
    </message>
    <message>
        <source>Contact Shape</source>
        <translation>Forme du contact</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Contact Diameter</source>
        <translation>Diamètre du contact</translation>
    </message>
    <message>
        <source>Contact Depth</source>
        <translation>Profondeur du contact</translation>
    </message>
    <message>
        <source>Middle Shape</source>
        <translation>Forme du pilier</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Middle Diameter</source>
        <translation>Diamètre du pilier</translation>
    </message>
    <message>
        <source>Small Pillar Shape</source>
        <translation>Forme des petits piliers</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisme</translation>
    </message>
    <message>
        <source>Small Pillar Diameter</source>
        <translation>Diamètre des petits piliers</translation>
    </message>
    <message>
        <source>Bottom Shape</source>
        <translation>Forme du pied</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Base Shape</source>
        <translation>Forme du socle</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Patin</translation>
    </message>
    <message>
        <source>Base Scale</source>
        <translation>Taille du socle</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>Supports automatiques</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Manual Support</source>
        <translation>Supports manuels</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ToolHint</name>
    <message>
        <source>Mirror along</source>
        <translation>Miroir selon</translation>
    </message>
    <message>
        <source>Select a model first.</source>
        <translation>Sélectionnez d&apos;abord un modèle.</translation>
    </message>
</context>
<context>
    <name>ToolPanel</name>
    <message>
        <source>Select a model first.</source>
        <translation>Sélectionnez d&apos;abord un modèle.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>Hole</source>
        <translation>Percer</translation>
    </message>
    <message>
        <source>Hollow part</source>
        <translation>Évider</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Lettering</source>
        <translation>Lettrage</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>À plat</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <translation>Alvéoles</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Recent Models</source>
        <translation>Modèles récents</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> (Ctrl+Z))</source>
        <translation> (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Contrôle d&apos;impression</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
</context>
<context>
    <name>UpdateDlg</name>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Check for updates when the software starts.</source>
        <translation>Rechercher des mises à jour au démarrage.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>UploadFinishedNoteDlg</name>
    <message>
        <source>Update completed</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>The version upgrade is completed, thank you for your continued support!</source>
        <translation>La mise à jour est terminée. Merci de votre fidélité !</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the version, then the words Release Notes</comment>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Could not write &quot;%1&quot;. The folder may be read-only or the disk full.</source>
        <translation>Impossible d&apos;écrire « %1 ». Le dossier est peut-être en lecture seule ou le disque plein.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir « %1 ». %2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is damaged or of another kind.</source>
        <translation>Le fichier est endommagé ou d&apos;un autre type.</translation>
    </message>
</context>
<context>
    <name>VestaBox</name>
    <message>
        <source>offical_introduction</source>
        <translation>Un logiciel de tranchage pour imprimantes 3D à résine : placez vos modèles, évidez-les, ajoutez-leur des supports, tranchez-les et envoyez-les à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>offical_legal_notice</source>
        <translation>Conçu avec Qt, utilisé sous la GNU Lesser General Public License, version 3.</translation>
    </message>
</context>
<context>
    <name>ViewButtons</name>
    <message>
        <source>View ISO</source>
        <translation>Vue isométrique</translation>
    </message>
    <message>
        <source>Perspective View</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Orthogonal View</source>
        <translation>Orthogonale</translation>
    </message>
</context>
<context>
    <name>ViewCube</name>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dessous</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>ShowModelFace</source>
        <translation>Faces</translation>
    </message>
    <message>
        <source>ShowModelLine</source>
        <translation>Filaire</translation>
    </message>
    <message>
        <source>ShowModelFaceLine</source>
        <translation>Faces et arêtes</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
</context>
<context>
    <name>WorkFlowBar</name>
    <message>
        <source>Prepare</source>
        <translation>Préparer</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>hollowPanel</name>
    <message>
        <source>Hollow part</source>
        <translation>Évider</translation>
    </message>
    <message>
        <source>Wall thickness</source>
        <translation>Épaisseur de paroi</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Higher is finer, and slower.</source>
        <translation>Plus la valeur est haute, plus c&apos;est fin et lent.</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Cross pillars</source>
        <translation>Piliers croisés</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Open bottom</source>
        <translation>Fond ouvert</translation>
    </message>
    <message>
        <source>Hollow</source>
        <translation>Évider</translation>
    </message>
    <message>
        <source>Fill solid</source>
        <translation>Remplir</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Hole</source>
        <translation>Percer un trou</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Click on a model to drill a hole into it.</source>
        <translation>Cliquez sur un modèle pour y percer un trou.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::BaseCommand</name>
    <message>
        <source>Adding a base</source>
        <translation>Ajout d&apos;un socle</translation>
    </message>
    <message>
        <source>The cavity of %1 is now closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>La cavité de %1 est désormais fermée et retiendrait la résine : percez un trou de drainage avec « Percer ».</translation>
    </message>
    <message>
        <source>Adding a base was cancelled; the models are as they were.</source>
        <translation>L&apos;ajout du socle a été annulé ; les modèles sont inchangés.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Commands</name>
    <message>
        <source>Save STL</source>
        <translation>Enregistrer en STL</translation>
    </message>
    <message>
        <source>Saving models</source>
        <translation>Enregistrement des modèles</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ConfigurationManager</name>
    <message>
        <source>The support settings could not be written to &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire les réglages des supports dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DLPSupportOp</name>
    <message>
        <source>Click the model to add a support. Press E to move supports.</source>
        <translation>Cliquez sur le modèle pour ajouter un support. Appuyez sur E pour déplacer les supports.</translation>
    </message>
    <message>
        <source>Click a support to delete it, or drag a rectangle and press Delete.</source>
        <translation>Cliquez sur un support pour le supprimer, ou tracez un rectangle et appuyez sur Suppr.</translation>
    </message>
    <message>
        <source>Drag a support by its tip to move it.</source>
        <translation>Faites glisser un support par sa pointe pour le déplacer.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DistanceTool</name>
    <message>
        <source>Click two points to measure the distance between them</source>
        <translation>Cliquez sur deux points pour mesurer leur distance</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::DrillTool</name>
    <message>
        <source>Drilling a hole</source>
        <translation>Perçage d&apos;un trou</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::FlattenTool</name>
    <message>
        <source>Click the face that is to lie on the platform</source>
        <translation>Cliquez sur la face à poser sur le plateau</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HollowTool</name>
    <message>
        <source>The cavity of %1 is closed and would trap resin: drill a drain hole with &quot;Hole&quot;.</source>
        <translation>La cavité de %1 est fermée et retiendrait la résine : percez un trou de drainage avec « Percer ».</translation>
    </message>
    <message>
        <source>Hollowing was cancelled; the models are as they were.</source>
        <translation>L&apos;évidement a été annulé ; les modèles sont inchangés.</translation>
    </message>
    <message>
        <source>Filling models</source>
        <translation>Remplissage des modèles</translation>
    </message>
    <message>
        <source>Hollowing models</source>
        <translation>Évidement des modèles</translation>
    </message>
    <message>
        <source>Hollowing left %1 edges of %2 open, where it could not close the surface: check the model before printing, or try another wall thickness.</source>
        <translation>L&apos;évidement a laissé %1 arêtes de %2 ouvertes, là où il n&apos;a pas pu fermer la surface : vérifiez le modèle avant l&apos;impression, ou essayez une autre épaisseur de paroi.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::HoneycombTool</name>
    <message>
        <source>Hollowing models into columns</source>
        <translation>Évidement des modèles en colonnes</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::InfoProvider</name>
    <message>
        <source>%1 models</source>
        <translation>%1 modèles</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LayoutTool</name>
    <message>
        <source>Not all models fit on the platform. The rest were put behind it.</source>
        <translation>Tous les modèles ne tiennent pas sur le plateau. Les autres ont été placés derrière.</translation>
    </message>
    <message>
        <source>Arranging models</source>
        <translation>Disposition des modèles</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::LetterTool</name>
    <message>
        <source>Type a text first.</source>
        <translation>Saisissez d&apos;abord un texte.</translation>
    </message>
    <message>
        <source>Writing letters</source>
        <translation>Écriture du texte</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ModelLoader</name>
    <message>
        <source>Loading models</source>
        <translation>Chargement des modèles</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::PrinterController</name>
    <message>
        <source>Resin profiles</source>
        <translation>Profils de résine</translation>
    </message>
    <message>
        <source>Some stored printers or resin profiles are damaged. The file was kept as &quot;%1&quot;.</source>
        <translation>Certaines imprimantes ou certains profils de résine enregistrés sont endommagés. Le fichier a été conservé sous « %1 ».</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The profile was imported for the printer &quot;%1&quot;.</source>
        <translation>Le profil a été importé pour l&apos;imprimante « %1 ».</translation>
    </message>
    <message>
        <source>There is no resin profile in &quot;%1&quot;.</source>
        <translation>« %1 » ne contient aucun profil de résine.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Input can not be empty</source>
        <translation>Ce champ ne peut pas être vide</translation>
    </message>
    <message>
        <source>This name already exists</source>
        <translation>Ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::Project</name>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Saving the project</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Ouverture du projet</translation>
    </message>
    <message>
        <source>The project&apos;s printer and resin were not taken over. %1</source>
        <translation>L&apos;imprimante et la résine du projet n&apos;ont pas été reprises. %1</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::RepairCommand</name>
    <message>
        <source>Checking models</source>
        <translation>Vérification des modèles</translation>
    </message>
    <message>
        <source>Repairing models</source>
        <translation>Réparation des modèles</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SliceFlow</name>
    <message>
        <source>No parameter configuration is selected</source>
        <translation>Aucun profil de résine sélectionné</translation>
    </message>
    <message>
        <source>Preparing models</source>
        <translation>Préparation des modèles</translation>
    </message>
    <message>
        <source>Slicing</source>
        <translation>Tranchage</translation>
    </message>
    <message>
        <source>Export to local</source>
        <translation>Exporter en local</translation>
    </message>
    <message>
        <source>Slice files</source>
        <translation>Fichiers de tranches</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name.</source>
        <translation>« %1 » ne peut pas servir de nom de fichier.</translation>
    </message>
    <message>
        <source>Saving a copy</source>
        <translation>Enregistrement d&apos;une copie</translation>
    </message>
    <message>
        <source>What exceeds the printing platform will be cut off: %1. Continue?</source>
        <translation>Ce qui dépasse du plateau d&apos;impression sera coupé : %1. Continuer ?</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SplitTool</name>
    <message>
        <source>Select one model to split.</source>
        <translation>Sélectionnez un seul modèle à couper.</translation>
    </message>
    <message>
        <source>Splitting a model</source>
        <translation>Découpe d&apos;un modèle</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::SupportConfigController</name>
    <message>
        <source>Import support configurations</source>
        <translation>Importer des profils de supports</translation>
    </message>
    <message>
        <source>Export support configuration</source>
        <translation>Exporter le profil de supports</translation>
    </message>
    <message>
        <source>Export all support configurations</source>
        <translation>Exporter tous les profils de supports</translation>
    </message>
    <message>
        <source>The folder cannot be read, so the support configurations in it are not offered.</source>
        <translation>Impossible de lire le dossier : les profils de supports qu’il contient ne sont pas proposés.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TcpPrinter</name>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Impossible d&apos;envoyer « %1 » à « %2 ».</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::ToolTips</name>
    <message>
        <source>Drag a model, or type its position.</source>
        <translation>Faites glisser un modèle ou saisissez sa position.</translation>
    </message>
    <message>
        <source>Arrange all models on the platform.</source>
        <translation>Disposer tous les modèles sur le plateau.</translation>
    </message>
    <message>
        <source>Drill a hole through which resin can drain.</source>
        <translation>Percer un trou par lequel la résine peut s&apos;écouler.</translation>
    </message>
    <message>
        <source>Save resin by leaving only a wall.</source>
        <translation>Économiser de la résine en ne gardant qu&apos;une paroi.</translation>
    </message>
    <message>
        <source>Cut a model in two.</source>
        <translation>Couper un modèle en deux.</translation>
    </message>
    <message>
        <source>Raise or sink a text on the surface.</source>
        <translation>Graver un texte en relief ou en creux sur la surface.</translation>
    </message>
    <message>
        <source>Measure the distance between two points.</source>
        <translation>Mesurer la distance entre deux points.</translation>
    </message>
    <message>
        <source>Turn a face of your choice down onto the platform.</source>
        <translation>Poser la face de votre choix sur le plateau.</translation>
    </message>
    <message>
        <source>Fill a model with hollow columns.</source>
        <translation>Remplir un modèle de colonnes creuses.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::TransferModel</name>
    <message>
        <source>The chosen printer is no longer ready. Nothing was sent.</source>
        <translation>L&apos;imprimante choisie n&apos;est plus prête. Rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>orbit_kernel::WebSocketPrinter</name>
    <message>
        <source>The connection to &quot;%1&quot; was lost. Sending goes on when the printer is back.</source>
        <translation>La connexion à « %1 » a été perdue. L&apos;envoi reprendra quand l&apos;imprimante sera de retour.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be sent to &quot;%2&quot;.</source>
        <translation>Impossible d&apos;envoyer « %1 » à « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not pass the check of &quot;%2&quot;.</source>
        <translation>« %1 » n&apos;a pas passé la vérification de « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has refused the command.</source>
        <translation>« %1 » a refusé la commande.</translation>
    </message>
</context>
<context>
    <name>split</name>
    <message>
        <source>Split</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>supportbay::SupportWorkFlow</name>
    <message>
        <source>The support points of %1 could not be saved, so its supports will not be printed. They come back when you return to the support step.</source>
        <translation>Les points de support de %1 n&apos;ont pas pu être enregistrés : ses supports ne seront pas imprimés. Ils reviendront quand vous retournerez à l&apos;étape des supports.</translation>
    </message>
    <message>
        <source>The support points of %1 could not be saved.</source>
        <translation>Les points de support de %1 n&apos;ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>zvkernel::AccountService</name>
    <message>
        <source>This edition has no cloud service.</source>
        <translation>Cette édition n&apos;a pas de service cloud.</translation>
    </message>
</context>
<context>
    <name>zvkernel::IoManager</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Models and projects</source>
        <translation>Modèles et projets</translation>
    </message>
</context>
<context>
    <name>zvkernel::JobExecutor</name>
    <message>
        <source>There is not enough memory for this operation.</source>
        <translation>La mémoire est insuffisante pour cette opération.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>L&apos;opération a échoué.</translation>
    </message>
</context>
</TS>
