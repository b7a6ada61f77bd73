# The stored block that a window definition carries, made at build time around
# a file's bytes, in hexadecimal: a length byte and the property's name, the
# value type 0x0A, the block's length as 4 little-endian bytes, then the block.
#   JPEG_PICTURE  Picture.Data: "TJPEGImage", the file's length, the file
#   ICON_PICTURE  Picture.Data: "TIcon", the icon file
#   GIF_IMAGE     Image.Data: the file's length, the file
# It writes what the program's own WriteStoredBlock writes (a test holds the
# two together), so that the program can read the blocks where they lie.

# Two hexadecimal digits of a byte.
function(passerive_hex_byte value out)
    math(EXPR digits "${value}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${digits}" 2 -1 digits)
    string(LENGTH "${digits}" count)
    if(count EQUAL 1)
        set(digits "0${digits}")
    endif()
    set(${out} "${digits}" PARENT_SCOPE)
endfunction()

# Eight hexadecimal digits of a 4-byte little-endian number.
function(passerive_hex_le32 value out)
    set(result "")
    foreach(shift 0 8 16 24)
        math(EXPR byte "(${value} >> ${shift}) & 255")
        passerive_hex_byte(${byte} digits)
        string(APPEND result "${digits}")
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# A name as its length byte and its characters.
function(passerive_hex_name name out)
    string(LENGTH "${name}" length)
    passerive_hex_byte(${length} digits)
    string(HEX "${name}" text)
    set(${out} "${digits}${text}" PARENT_SCOPE)
endfunction()

# passerive_stored_block(<kind> <file's bytes in hexadecimal> <output variable>)
function(passerive_stored_block kind hex out)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    passerive_hex_le32(${size} file_length)
    if(kind STREQUAL "JPEG_PICTURE")
        set(property "Picture.Data")
        passerive_hex_name("TJPEGImage" class)
        set(block "${class}${file_length}${hex}")
    elseif(kind STREQUAL "ICON_PICTURE")
        set(property "Picture.Data")
        passerive_hex_name("TIcon" class)
        set(block "${class}${hex}")
    elseif(kind STREQUAL "GIF_IMAGE")
        set(property "Image.Data")
        set(block "${file_length}${hex}")
    else()
        message(FATAL_ERROR "no stored block of kind ${kind}")
    endif()
    string(LENGTH "${block}" digits)
    math(EXPR block_size "${digits} / 2")
    passerive_hex_name("${property}" name)
    passerive_hex_le32(${block_size} block_length)
    set(${out} "${name}0a${block_length}${block}" PARENT_SCOPE)
endfunction()
