#pragma once

// Reads one pending OpenGL error; logs "OpenGL error 0x%04X\n" and returns true when there was
// one. Needs a current GL context.
bool checkGLError();
