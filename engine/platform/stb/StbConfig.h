#pragma once
// One configuration for every unit that includes the stb headers, so declarations and the
// single implementation unit agree. Only the formats the engine loads are compiled in.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_WRITE_NO_STDIO
