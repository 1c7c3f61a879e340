#pragma once

class UserQuestions;
class ValueMenuHost;

// What the program model asks of the application around it, made before any session and handed
// to each one it makes: the user's answers and the value menus.
struct SessionServices {
    UserQuestions& Questions;
    ValueMenuHost& Menus;
};
