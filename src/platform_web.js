// platform_web.js: the page's side of platform_web.cpp, run before the game starts.
//
// The game's files live in the in-memory file system under "/", its working directory,
// with res/ preloaded beside them. save.cfg is kept besides in STORAGE, a folder that
// IndexedDB backs: copied from there before the game reads it, copied there and written
// through to IndexedDB whenever the game has saved it.
var STORAGE = '/storage';
// Colour escapes that the desktop's terminal shows as colours.
var COLOURESCAPE = /\x1b\[[0-9;]*m/g;

Module.print = function(line) { console.log(line.replace(COLOURESCAPE, '')); };
Module.printErr = function(line) { console.warn(line.replace(COLOURESCAPE, '')); };

Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
    FS.mkdir(STORAGE);
    FS.mount(IDBFS, {}, STORAGE);
    addRunDependency('storage');
    FS.syncfs(true, function(error) {
        if (error) console.warn('the settings kept by this browser could not be read: ' + error);
        else restorefile('save.cfg');
        removeRunDependency('storage');
    });
});

function restorefile(name) {
    var kept = STORAGE + '/' + name;
    if (FS.analyzePath(kept).exists) FS.writeFile('/' + name, FS.readFile(kept));
}

Module.storesettings = function(name) {
    var failed = function(error) { console.warn('could not keep ' + name + ' in this browser: ' + error); };
    try {
        FS.writeFile(STORAGE + '/' + name, FS.readFile('/' + name));
    } catch (error) {
        failed(error.errno ? 'error ' + error.errno + ' of the file system' : error);
        return;
    }
    FS.syncfs(false, function(error) {
        if (error) failed(error);
    });
};

// A hidden page may be closed without another word: the settings are saved first.
document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden' && runtimeInitialized) Module._savesettings();
});
