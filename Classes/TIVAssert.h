#pragma once
// The toolkit's assertion: a failed condition is reported in the log and execution goes on, so a
// wrong call never stops the game. The source names the file as the toolkit's assertion lines
// always have, e.g. "jni/../../Classes/TIVImage".
//
// Writes "Assert failed: <message>" and then, at error level,
// "<source> function:<function> line:<line>". The message is printf-formatted.
void TIVAssert(bool condition, const char* source, const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
