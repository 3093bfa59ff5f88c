// JavaScript helpers of emscripten's that SDL's audio calls by name: emscripten's own SDL port
// would pull them in; here this entry does.
mergeInto(LibraryManager.library, {
  brawl_sdl_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  brawl_sdl_audio_helpers: function() {},
});
