// The browser build compiles stb's image reader and writer itself: Debian ships them only as a
// library for the host.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
