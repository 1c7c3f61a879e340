#pragma once

class GlobalsWindowShown;
class LibrarySink;
class PhantomBankSink;
class UserQuestions;
class ValueMenuHost;

// What the program model asks of the application around it, made before any session and handed
// to each one it makes: the user's answers, the library's categories and destinations of a
// received edit buffer, the Phantom banks, the value menus, whether the global settings window
// is shown.
struct SessionServices {
    UserQuestions& Questions;
    LibrarySink& Library;
    PhantomBankSink& Phantoms;
    ValueMenuHost& Menus;
    const GlobalsWindowShown& GlobalsWindow;
};
