#pragma once

class GlobalsWindowShown;
class UserQuestions;
class ValueMenuHost;

// What the program model asks of the application around it, made before any session and handed
// to each one it makes: the user's answers, the value menus and whether the global settings
// window is shown.
struct SessionServices {
    UserQuestions& Questions;
    ValueMenuHost& Menus;
    const GlobalsWindowShown& GlobalsWindow;
};
